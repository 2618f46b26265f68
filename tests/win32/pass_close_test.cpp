// The rename pass does not yield: a close request made while it runs (the window's WM_CLOSE or
// SC_CLOSE from another program or the task bar, Alt+F4 on the progress window, the end of the
// session) is refused. The window stays, every file is renamed, the completion box and the log's
// completion line appear, and the program runs on until it is closed afterwards.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>

#include "frontends/win32/main_window.h"
#include "frontends/win32/progress.h"
#include "frontends/win32/wide_text.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/pass_hold.h"
#include "support/program_window.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// The child holds its pass at the first file until the request is made (support/pass_hold.h).
constexpr int kFiles = 40;

std::wstring fileName(int i) {
    wchar_t name[16];
    std::swprintf(name, 16, L"f%04d.jpg", i);
    return name;
}

HWND progressWindowOf(DWORD processId) {
    for (HWND w = FindWindowW(ProgressWindow::kClassName, nullptr); w != nullptr;
         w = FindWindowExW(nullptr, w, ProgressWindow::kClassName, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

void key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    sendInput(input);
}

// The answer to a request that waits for one (a sent message); the pass must refuse it.
struct Refusal {
    bool expected = false;
    LRESULT answer = 0;
};

struct CloseRequest {
    const char* name;
    std::function<void(HWND window, HWND progress, Refusal& refusal)> make;
    bool keys = false;  // made with the keyboard: the pass goes on once the keys reached it
    friend void PrintTo(const CloseRequest& r, std::ostream* out) { *out << r.name; }
};

const CloseRequest kRequests[] = {
    {"WM_CLOSE posted to the window",
     [](HWND w, HWND, Refusal&) { PostMessageW(w, WM_CLOSE, 0, 0); }},
    {"WM_CLOSE sent to the window", [](HWND w, HWND, Refusal&) { sendAndWait(w, WM_CLOSE, 0, 0); }},
    {"the task bar's Close (SC_CLOSE)",
     [](HWND w, HWND, Refusal&) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+F4 on the progress window",
     [](HWND, HWND progress, Refusal&) {
         SetForegroundWindow(progress);
         ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == progress; }, 10000))
             << "the progress window is not in front: the keys would go elsewhere";
         key(VK_MENU, false);
         key(VK_F4, false);
         key(VK_F4, true);
         key(VK_MENU, true);
     },
     true},
    {"the end of the session",
     [](HWND w, HWND progress, Refusal& refusal) {
         refusal.expected = true;
         refusal.answer = sendAndWait(w, WM_QUERYENDSESSION, 0, 0) |
                          sendAndWait(progress, WM_QUERYENDSESSION, 0, 0);
         // The system tells every window that the session goes on after all.
         sendAndWait(w, WM_ENDSESSION, FALSE, 0);
         sendAndWait(progress, WM_ENDSESSION, FALSE, 0);
     }},
};

class ARequestDuringThePass : public ::testing::TestWithParam<CloseRequest> {};

TEST_P(ARequestDuringThePass, IsRefusedAndThePassEndsWithItsBoxAndLog) {
    TempFolder folder(L"相片");
    for (int i = 1; i <= kFiles; ++i) folder.create(fileName(i));
    const std::wstring holdName = newPassHoldName();
    const PassHold hold(holdName, PassHold::kTest);
    ChildProcess program(thisProgram(),
                         L"--child=pass \"" + folder.path().wstring() + L"\" " + holdName);
    ASSERT_TRUE(program.started());
    const ProgramWindow main{waitForWindow(program.id(), MainWindow::kClassName)};
    ASSERT_NE(main.window, nullptr);

    ASSERT_TRUE(main.readyToRename());
    // A click lost under load is made again; one that lands while the pass runs is dropped.
    ASSERT_TRUE(main.clickUntil("按钮4", [&] { return isSet(hold.held()); }))
        << "the pass did not start";
    const HWND progress = progressWindowOf(program.id());
    ASSERT_NE(progress, nullptr);

    Refusal refusal;
    bool windowDuringBox = false;
    std::wstring boxText;
    {
        DialogAnswerer box(
            withCaption(L"文件整理"),
            [&](HWND shown) {
                windowDuringBox = IsWindow(main.window) && IsWindowVisible(main.window);
                boxText = messageText(shown);
                pressButton(shown, IDOK);
            },
            program.id(), 60000);
        GetParam().make(main.window, progress, refusal);
        if (GetParam().keys) {
            EXPECT_TRUE(isSet(hold.keys(), 20000)) << "the keys did not reach the program";
        }
        SetEvent(hold.go());
        box.wait();
        EXPECT_TRUE(box.finished()) << "no completion box";
    }
    EXPECT_EQ(boxText, L"整理完成！");
    EXPECT_TRUE(windowDuringBox) << "the window was gone before the box";
    if (refusal.expected) {
        EXPECT_EQ(refusal.answer, FALSE) << "the session end was not refused";
    }

    // The log's completion line, and the program still there once the pass is over.
    EXPECT_TRUE(waitFor(
        [&] { return windowText(main.unit("日志框")).ends_with(L"\r\n整理完成！\r\n"); }, 10000))
        << "no completion line in the log";
    EXPECT_FALSE(program.wait(500).has_value()) << "the program ended after the pass";
    EXPECT_TRUE(IsWindow(main.window));

    // Every file renamed, in the order of its name, and nothing else in the folder.
    EXPECT_EQ(folder.names().size(), static_cast<std::size_t>(kFiles));
    int wrong = 0;
    for (int i = 1; i <= kFiles; ++i)
        if (folder.content(std::to_wstring(i) + L".jpg") != utf8(fileName(i))) ++wrong;
    EXPECT_EQ(wrong, 0) << "files not renamed to their number";

    PostMessageW(main.window, WM_SYSCOMMAND, SC_CLOSE, 0);  // as its title bar's Close
    EXPECT_EQ(program.wait(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ARequestDuringThePass, ::testing::ValuesIn(kRequests),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace brelquin::test
