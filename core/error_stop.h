#pragma once
// The run-time error stop: an error box, then the process ends at once with exit code -1. The exit
// routine does not run and nothing of the interrupted action runs after the box.
//
// The stop holds when memory has run out: it builds its texts in fixed buffers of its own and
// allocates nothing. It runs once: a failure while it is running (its box may need memory that is
// not there) writes the stop's text to standard error and ends the process with -1 at once.

#include <functional>
#include <string>
#include <string_view>

namespace brelquin {

inline constexpr std::string_view kMessagePositionAboveCount = "数组成员引用下标超出定义范围";
inline constexpr std::string_view kMessagePositionBelowOne = "数组成员引用下标必须大于等于1";
inline constexpr std::string_view kMessageWindowFailed = "载入启动窗口失败";
// Memory that cannot be had where the size asked for is not known: in a library that allocates
// by itself and throws std::bad_alloc.
inline constexpr std::string_view kMessageMemoryFailed = "分配内存失败!";

// The box text: the number part only when the number is not 0, the message part only when the
// message is not empty.
std::string runtimeErrorText(int number, std::string_view message);

// "分配 %d 字节内存失败!" with the byte count.
std::string memoryFailureMessage(unsigned long long bytes);

[[noreturn]] void runtimeErrorStop(int number, std::string_view message);

// The stop for memory that cannot be had, with the byte count asked for.
[[noreturn]] void memoryErrorStop(unsigned long long bytes);

// Shows the box and returns once it is closed. Each front end puts its error box in place at
// start-up (a test process may put its own); until then the text goes to standard error.
using ErrorBox = std::function<void(std::string_view text)>;
void setErrorBox(ErrorBox box);

}  // namespace brelquin
