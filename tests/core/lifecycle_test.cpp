// The error stop's text, the program-wide variables at start, and memory that cannot be had.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "core/error_stop.h"
#include "core/state.h"

namespace brelquin {
namespace {

TEST(RuntimeErrorText, HasTheNumberAndMessagePartsOnlyWhenGiven) {
    EXPECT_EQ(runtimeErrorText(1, kMessagePositionAboveCount),
              "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n");
    EXPECT_EQ(runtimeErrorText(4, kMessagePositionBelowOne),
              "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n");
    EXPECT_EQ(runtimeErrorText(0, memoryFailureMessage(1024)),
              "运行时出错!\r\n\r\n错误信息：分配 1024 字节内存失败!\r\n");
    EXPECT_EQ(runtimeErrorText(0, ""), "运行时出错!\r\n\r\n");
    EXPECT_EQ(runtimeErrorText(0, kMessageWindowFailed),
              "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
}

TEST(ProgramWideVariables, StartWithOneAbsentEntryPerListAndAbsentTexts) {
    const State state;
    EXPECT_FALSE(state.folderText.has_value());
    EXPECT_FALSE(state.extensionText.has_value());
    EXPECT_EQ(state.currentFiles, TextList::oneAbsentEntry());
    EXPECT_EQ(state.newNames, TextList::oneAbsentEntry());
    EXPECT_FALSE(state.currentFiles.isPresent(1));
}

// More than any address space holds, so that the allocation fails at once.
constexpr std::size_t kTooMuch = std::size_t{1} << 50;

TEST(MemoryStop, NothrowFormsAnswerANullPointer) {
    void* plain = ::operator new(kTooMuch, std::nothrow);
    void* array = ::operator new[](kTooMuch, std::nothrow);
    void* aligned = ::operator new (kTooMuch, std::align_val_t{64}, std::nothrow);
    EXPECT_EQ(plain, nullptr);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(aligned, nullptr);
}

TEST(MemoryStop, AlignedFormsGiveAlignedMemory) {
    for (std::size_t align : {16, 64, 4096}) {
        for (std::size_t bytes : {0, 1, 100, 5000}) {
            void* p = ::operator new (bytes, std::align_val_t{align});
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u) << align << " " << bytes;
            ::operator delete (p, std::align_val_t{align});
        }
    }
}

bool endedWithMinusOne(int status) {
    // -1 as the parent sees it: 255 on POSIX, the whole value on Windows.
    return testing::ExitedWithCode(255)(status) || testing::ExitedWithCode(-1)(status);
}

TEST(MemoryStopDeathTest, ThrowingFormsEndThroughTheErrorStopWithTheByteCount) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without a front end the error text goes to standard error; it holds no regex character.
    const std::string message = memoryFailureMessage(kTooMuch);
    EXPECT_EXIT((void)::operator new(kTooMuch), endedWithMinusOne, message);
    EXPECT_EXIT((void)::operator new[](kTooMuch), endedWithMinusOne, message);
    EXPECT_EXIT((void)::operator new (kTooMuch, std::align_val_t{64}), endedWithMinusOne, message);
}

void raise(bool memory) {
    if (memory) throw std::bad_alloc();
    throw std::runtime_error("another failure");
}

// An exception that nothing catches, as from a library that allocates by itself.
void uncaught(bool memory) noexcept {
    raise(memory);
}

TEST(MemoryStopDeathTest, AnUncaughtBadAllocEndsThroughTheErrorStopWithoutTheByteCount) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(uncaught(true), endedWithMinusOne, std::string(kMessageMemoryFailed));
    // Any other uncaught exception still ends as the run-time library ends it.
    EXPECT_EXIT(
        uncaught(false), [](int status) { return !endedWithMinusOne(status); }, "another failure");
}

}  // namespace
}  // namespace brelquin
