// What ends the process, each in a child process: Esc in the program itself ends it with 0; the
// run-time error stop shows its box, and the process ends with -1 once the box is closed.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/error_stop.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/wide_text.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

namespace brelquin::test {
namespace {

constexpr DWORD kExitMinusOne = 0xFFFFFFFF;

// The program lies beside this test program.
std::wstring programPath() {
    const std::wstring self = thisProgram();
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"brelquin.exe";
}

TEST(Program, EndsWithZeroWhenEscClosesItsWindowFromAnyUnit) {
    for (const char* unit : {"编辑框1", "日志框"}) {
        SCOPED_TRACE(unit);
        ChildProcess program(programPath(), L"");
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
    ChildProcess program(programPath(), L"");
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

TEST(ErrorStop, ShowsTheSystemsErrorBoxWithoutOwnerAndEndsWhenItIsClosed) {
    ChildProcess child(thisProgram(), L"--child=error-box");
    ASSERT_TRUE(child.started());
    std::wstring text;
    bool icon = false;
    HWND owner = reinterpret_cast<HWND>(1);
    bool endedEarly = true;
    {
        DialogAnswerer answer(
            withCaption(L"错误"),
            [&](HWND box) {
                text = messageText(box);
                icon = showsIcon(box);
                owner = GetWindow(box, GW_OWNER);
                endedEarly = child.wait(0).has_value();
                pressButton(box, IDOK);
            },
            child.id());
        answer.wait();
        EXPECT_TRUE(answer.seen());
    }
    EXPECT_EQ(child.wait(), kExitMinusOne);
    EXPECT_FALSE(endedEarly);  // the process waits for the box
    EXPECT_EQ(text, wide(runtimeErrorText(1, kMessagePositionAboveCount)));
    EXPECT_TRUE(icon);
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
}  // namespace brelquin::test
