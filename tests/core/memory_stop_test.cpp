// The error stop when memory has run out for good: the first failure and every allocation after
// it are refused, and the stop still shows its text once and ends the process with -1, without
// recursing into itself.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <new>
#include <string>

#include "core/error_stop.h"
#include "refusing_memory.h"

namespace brelquin {
namespace {

constexpr std::size_t kAskedFor = 100;

bool endedWithMinusOne(int status) {
    // -1 as the parent sees it: 255 on POSIX, the whole value on Windows.
    return testing::ExitedWithCode(255)(status) || testing::ExitedWithCode(-1)(status);
}

// A regular expression for standard error as a whole, holding exactly `text`. Line ends may be
// written as CR LF, so each run of them stands for any run of white space; the texts hold no other
// character that a regular expression reads otherwise.
std::string wholeOutput(const std::string& text) {
#ifdef _WIN32
    const std::string lineEnds = "\\s+";  // Google Test's own expressions
#else
    const std::string lineEnds = "[[:space:]]+";
#endif
    std::string expression = "^";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find_first_of("\r\n", at);
        expression += text.substr(at, end - at);
        if (end == std::string::npos) break;
        expression += lineEnds;
        at = text.find_first_not_of("\r\n", end);
    }
    return expression + "$";
}

void writeBox(std::string_view text) {
    std::fputs("box: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

struct Box {
    const char* name;
    ErrorBox box;  // none: the text goes to standard error
    std::string expectedOutput;
};

TEST(MemoryStopDeathTest, ShowsItsTextOnceAndEndsWithMinusOneWhenNothingMoreCanBeHad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string text = runtimeErrorText(0, memoryFailureMessage(kAskedFor));
    const Box boxes[] = {
        {"no box yet", nullptr, text + "\n"},
        {"a box that needs no memory", writeBox, "box: " + text + "\n"},
        // As a toolkit's box does: it cannot be had, so the text goes to standard error.
        {"a box that needs memory",
         [](std::string_view shown) { writeBox(std::string(shown) + " (a copy)"); }, text + "\n"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_EXIT(
            {
                setErrorBox(b.box);
                test::runOutOfMemory();
                (void)::operator new(kAskedFor);
            },
            endedWithMinusOne, wholeOutput(b.expectedOutput));
    }
}

TEST(MemoryStopDeathTest, AFailureOfAnotherKindWhileTheStopRunsEndsItTooWithTheFirstText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string text = runtimeErrorText(1, kMessagePositionAboveCount);
    EXPECT_EXIT(
        {
            setErrorBox([](std::string_view) { runtimeErrorStop(4, kMessagePositionBelowOne); });
            runtimeErrorStop(1, kMessagePositionAboveCount);
        },
        endedWithMinusOne, wholeOutput(text + "\n"));
}

}  // namespace
}  // namespace brelquin
