#include "support/program_window.h"

#include <utility>

#include "frontends/win32/main_window.h"
#include "support/window_fixture.h"

namespace brelquin::test {

bool waitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    for (const ULONGLONG end = GetTickCount64() + timeoutMs; GetTickCount64() < end;) {
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}

LRESULT sendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 30000, &answer);
    return static_cast<LRESULT>(answer);
}

HWND ProgramWindow::unit(const char* name) const {
    return GetDlgItem(window, MainWindow::controlId(name));
}

void ProgramWindow::click(const char* name) const {
    RECT at{};
    GetWindowRect(unit(name), &at);
    const POINT middle{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    const ::testing::AssertionResult reaches = clickReaches(window, middle);
    if (!reaches) {
        ADD_FAILURE() << reaches.message();
        return;
    }
    SetCursorPos(middle.x, middle.y);
    Sleep(50);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    sendInput(input);
    Sleep(50);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    sendInput(input);
}

bool ProgramWindow::clickUntil(const char* name, const std::function<bool()>& done) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
        click(name);
        if (waitFor(done, 10000)) return true;
    }
    return false;
}

bool ProgramWindow::readyToRename() const {
    for (const auto& [button, next] :
         {std::pair{"按钮1", "按钮2"}, std::pair{"按钮2", "按钮3"}, std::pair{"按钮3", "按钮4"}})
        if (!clickUntil(button, [&, next = next] { return IsWindowEnabled(unit(next)) != FALSE; }))
            return false;
    return true;
}

}  // namespace brelquin::test
