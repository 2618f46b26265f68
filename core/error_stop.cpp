#include "core/error_stop.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace brelquin {
namespace {

// A text in a fixed buffer: appending never allocates, and what does not fit is cut at a
// character boundary. The stop's texts are a few dozen bytes.
class FixedText {
  public:
    void append(std::string_view part) {
        std::size_t room = sizeof bytes_ - size_;
        if (part.size() > room) {
            // Not inside a UTF-8 character: back off over its continuation bytes.
            while (room > 0 && (static_cast<unsigned char>(part[room]) & 0xC0) == 0x80) --room;
            part = part.substr(0, room);
        }
        part.copy(bytes_ + size_, part.size());
        size_ += part.size();
    }
    template <typename Number>
    void appendNumber(Number number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        append({digits, static_cast<std::size_t>(end - digits)});
    }
    std::string_view view() const { return {bytes_, size_}; }

  private:
    char bytes_[1024];
    std::size_t size_ = 0;
};

void composeErrorText(FixedText& text, int number, std::string_view message) {
    text.append("运行时出错!\r\n\r\n");
    if (number != 0) {
        text.append("错误代码：");
        text.appendNumber(number);
        text.append("\r\n\r\n");
    }
    if (!message.empty()) {
        text.append("错误信息：");
        text.append(message);
        text.append("\r\n");
    }
}

void composeMemoryMessage(FixedText& text, unsigned long long bytes) {
    text.append("分配 ");
    text.appendNumber(bytes);
    text.append(" 字节内存失败!");
}

// Empty until the front end puts its box in place: then the text goes to standard error.
ErrorBox errorBox;

void writeToStandardError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// The one stop of the process, whatever thread or failure raises it first.
std::atomic<bool> stopping{false};
std::atomic<bool> textComposed{false};
FixedText stopMessage;
FixedText stopText;

// A failure during the stop: the box could not be had, its text goes to standard error.
[[noreturn]] void failedDuringTheStop() {
    if (textComposed.load()) writeToStandardError(stopText.view());
    std::_Exit(-1);
}

[[noreturn]] void stop(int number, std::string_view message) {
    composeErrorText(stopText, number, message);
    textComposed.store(true);
    if (errorBox)
        errorBox(stopText.view());
    else
        writeToStandardError(stopText.view());
    std::_Exit(-1);
}

}  // namespace

std::string runtimeErrorText(int number, std::string_view message) {
    FixedText text;
    composeErrorText(text, number, message);
    return std::string(text.view());
}

std::string memoryFailureMessage(unsigned long long bytes) {
    FixedText text;
    composeMemoryMessage(text, bytes);
    return std::string(text.view());
}

void runtimeErrorStop(int number, std::string_view message) {
    if (stopping.exchange(true)) failedDuringTheStop();
    stop(number, message);
}

void memoryErrorStop(unsigned long long bytes) {
    if (stopping.exchange(true)) failedDuringTheStop();
    composeMemoryMessage(stopMessage, bytes);
    stop(0, stopMessage.view());
}

void setErrorBox(ErrorBox box) {
    errorBox = std::move(box);
}

}  // namespace brelquin
