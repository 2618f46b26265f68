#include "app/error_stop.h"

#include <cstdlib>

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
