// What ends the process, each in a child process: Esc in the program itself ends it with 0; the
// run-time error stop shows its box, and the process ends with -1 once the box is closed; a window
// that cannot be made whole stops the start-up that way. A test program that crashes ends at once.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/error_stop.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/wide_text.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/refused_control.h"
#include "support/temp_folder.h"

namespace brelquin::test {
namespace {

constexpr DWORD kExitMinusOne = 0xFFFFFFFF;

// The test bundle runs with nobody at the screen: a crash of a test program, or of a child that it
// starts (which inherits the mode), ends it with its code instead of a system box that waits.
// GoogleTest turns the boxes off only while its tests run; main() does before anything else, as
// a child started with the system's default mode shows.
TEST(TestProgram, EndsACrashOrAFailedLoadWithoutASystemBox) {
    constexpr DWORD kNoBoxes = SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX;
    ChildProcess child(thisProgram(), L"--child=error-mode", L"", CREATE_DEFAULT_ERROR_MODE);
    ASSERT_TRUE(child.started());
    const std::optional<DWORD> mode = child.wait();
    ASSERT_TRUE(mode.has_value());
    EXPECT_EQ(*mode & kNoBoxes, kNoBoxes);
}

TEST(Program, EndsWithZeroWhenEscClosesItsWindowFromAnyUnit) {
    for (const char* unit : {"编辑框1", "日志框"}) {
        SCOPED_TRACE(unit);
        ChildProcess program(theProgram(), L"");
        ASSERT_TRUE(program.started());
        const HWND window = waitForWindow(program.id(), MainWindow::kClassName);
        ASSERT_NE(window, nullptr);
        const HWND control = GetDlgItem(window, MainWindow::controlId(unit));
        ASSERT_NE(control, nullptr);
        PostMessageW(control, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        EXPECT_EQ(program.wait(), 0u);
    }
}

TEST(Program, EndsWithZeroWhenItsWindowIsClosed) {
    ChildProcess program(theProgram(), L"");
    const HWND window = waitForWindow(program.id(), MainWindow::kClassName);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.wait(), 0u);
}

TEST(ErrorStop, ShowsItsTextAndEndsWithMinusOne) {
    TempFolder folder(L"out");
    const std::wstring file = (folder.path() / L"box.txt").wstring();
    ChildProcess child(thisProgram(), L"--child=error-stop \"" + file + L"\"");
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), kExitMinusOne);
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), runtimeErrorText(1, kMessagePositionAboveCount));
}

// The error box of the child as a user sees it, closed with its OK button.
struct ErrorBox {
    bool seen = false;
    std::wstring text;
    bool icon = false;
    HWND owner = reinterpret_cast<HWND>(1);  // none once the box is seen without one
    bool endedEarly = true;                  // the process had ended before the box was closed
    bool windowShown = true;                 // the program's window showed while the box did
};

ErrorBox closeErrorBox(ChildProcess& child) {
    ErrorBox box;
    DialogAnswerer answer(
        withCaption(L"错误"),
        [&](HWND shown) {
            box.text = messageText(shown);
            box.icon = showsIcon(shown);
            box.owner = GetWindow(shown, GW_OWNER);
            box.endedEarly = child.wait(0).has_value();
            box.windowShown = waitForWindow(child.id(), MainWindow::kClassName, 0) != nullptr;
            pressButton(shown, IDOK);
        },
        child.id());
    answer.wait();
    box.seen = answer.seen();
    return box;
}

TEST(ErrorStop, ShowsTheSystemsErrorBoxWithoutOwnerAndEndsWhenItIsClosed) {
    ChildProcess child(thisProgram(), L"--child=error-box");
    ASSERT_TRUE(child.started());
    const ErrorBox box = closeErrorBox(child);
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(child.wait(), kExitMinusOne);
    EXPECT_FALSE(box.endedEarly);  // the process waits for the box
    EXPECT_EQ(box.text, wide(runtimeErrorText(1, kMessagePositionAboveCount)));
    EXPECT_TRUE(box.icon);
    EXPECT_EQ(box.owner, nullptr);
}

// The top-level windows of the class that this thread has.
int windowsOfThisThread(const wchar_t* className) {
    struct Count {
        const wchar_t* className;
        int found = 0;
    } count{className};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counting) {
            auto& count = *reinterpret_cast<Count*>(counting);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring_view(name) == count.className) ++count.found;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.found;
}

// The first unit made, the number box with its input handling, the one unit inside a frame, and
// the last unit made.
TEST(WindowCreation, FailsAsAWholeWhenOneUnitCannotBeMade) {
    for (const char* unit : {"分组框2", "编辑框5", "标签5", "日志框"}) {
        SCOPED_TRACE(unit);
        {
            const RefusedControl refused(MainWindow::controlId(unit));
            const MainWindow window;
            EXPECT_EQ(refused.refusals(), 1);
            EXPECT_EQ(window.handle(), nullptr);
        }
        EXPECT_EQ(windowsOfThisThread(MainWindow::kClassName), 0) << "a window left behind";
        // A quit message would end the error box of the start-up as soon as it opens.
        MSG quit;
        EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
}

TEST(Program, StopsWithTheStartUpErrorWhenAUnitCannotBeMade) {
    ChildProcess child(thisProgram(), L"--child=refused-unit 按钮4");
    ASSERT_TRUE(child.started());
    const ErrorBox box = closeErrorBox(child);
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(child.wait(), kExitMinusOne);
    EXPECT_FALSE(box.endedEarly);
    EXPECT_FALSE(box.windowShown);
    EXPECT_EQ(box.text, wide(runtimeErrorText(0, kMessageWindowFailed)));
}

}  // namespace
}  // namespace brelquin::test
