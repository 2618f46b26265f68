#include "app/error_stop.h"

#include <cstdlib>
#include <new>

#include "platform/message_box.h"

namespace brelquin {
namespace {

ErrorBox& errorBox() {
    static ErrorBox box = [](const std::string& text) { showErrorBox(text); };
    return box;
}

}  // namespace

std::string runtimeErrorText(int number, std::string_view message) {
    std::string text = "运行时出错!\r\n\r\n";
    if (number != 0) text += "错误代码：" + std::to_string(number) + "\r\n\r\n";
    if (!message.empty()) {
        text += "错误信息：";
        text += message;
        text += "\r\n";
    }
    return text;
}

std::string memoryFailureMessage(unsigned long long bytes) {
    return "分配 " + std::to_string(bytes) + " 字节内存失败!";
}

void runtimeErrorStop(int number, std::string_view message) {
    // Guards against a second stop raised while the first box is still open.
    static bool stopping = false;
    if (!stopping) {
        stopping = true;
        errorBox()(runtimeErrorText(number, message));
    }
    std::_Exit(-1);
}

void setErrorBox(ErrorBox box) { errorBox() = std::move(box); }

}  // namespace brelquin

// Memory that cannot be had ends the program through the run-time error stop with the byte count,
// for every allocation through operator new, the libraries' included. The replacements live here,
// beside the stop, so that every program that can stop also links them.

namespace {

[[noreturn]] void memoryStop(std::size_t bytes) {
    brelquin::runtimeErrorStop(0, brelquin::memoryFailureMessage(bytes));
}

void* allocate(std::size_t bytes) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    memoryStop(bytes);
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
