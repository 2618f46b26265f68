#include "core/error_stop.h"

#include <cstdio>
#include <cstdlib>

namespace brelquin {
namespace {

ErrorBox& errorBox() {
    // Until the front end puts its box in place, the text goes to standard error.
    static ErrorBox box = [](const std::string& text) {
        std::fputs(text.c_str(), stderr);
        std::fputc('\n', stderr);
    };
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

void setErrorBox(ErrorBox box) {
    errorBox() = std::move(box);
}

}  // namespace brelquin
