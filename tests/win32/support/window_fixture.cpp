#include "support/window_fixture.h"

#include <string>
#include <type_traits>

#include "frontends/win32/bindings.h"
#include "frontends/win32/gdi_handles.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin::test {

void sendInput(INPUT input) {
    EXPECT_EQ(SendInput(1, &input, sizeof input), 1u) << "the system refused the input";
}

namespace {

std::string described(HWND window) {
    if (window == nullptr) return "no window";
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return "a window of class " + utf8(kind) + " of process " + std::to_string(process) +
           (process == GetCurrentProcessId() ? " (the tests')" : "");
}

}  // namespace

::testing::AssertionResult keysReach(HWND window) {
    const HWND root = GetAncestor(window, GA_ROOT);
    const HWND front = GetForegroundWindow();
    for (HWND w = front; w != nullptr; w = GetWindow(w, GW_OWNER))
        if (w == root) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "keys not sent: the window in front is " << described(front) << ", not "
           << described(root) << ". Leave mouse and keyboard alone while the tests run.";
}

::testing::AssertionResult clickReaches(HWND window, POINT screen) {
    const HWND hit = WindowFromPoint(screen);
    if (hit != nullptr && GetAncestor(hit, GA_ROOT) == GetAncestor(window, GA_ROOT))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "click not made: at " << screen.x << "," << screen.y << " lies " << described(hit)
           << ", in front of " << described(window)
           << ". Leave mouse and keyboard alone while the tests run.";
}

int dpiOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window != nullptr && dpiForWindow != nullptr) return static_cast<int>(dpiForWindow(window));
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

Painted paintOf(HWND control) {
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    UINT message = WM_CTLCOLORSTATIC;  // labels, frames and read-only boxes
    if (std::wstring(kind) == L"ListBox") message = WM_CTLCOLORLISTBOX;
    if (std::wstring(kind) == L"Edit" && !(style & ES_READONLY)) message = WM_CTLCOLOREDIT;
    const MemoryDC dc;
    SetTextColor(dc.get(), RGB(1, 2, 3));
    SetBkColor(dc.get(), RGB(4, 5, 6));
    SendMessageW(GetParent(control), message, reinterpret_cast<WPARAM>(dc.get()),
                 reinterpret_cast<LPARAM>(control));
    return {GetTextColor(dc.get()), GetBkColor(dc.get())};
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::SetUp() {
    window_ = std::make_unique<MainWindow>();
    ASSERT_NE(window_->handle(), nullptr);
    if constexpr (std::is_same_v<WindowDialogs, Win32Dialogs>) dialogs.setOwner(window_->handle());
    bindActions(*window_, state, dialogs);
    window_->showCentred();
    SetForegroundWindow(window_->handle());
    pump();
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::TearDown() {
    window_.reset();
    pump();
}

template <typename WindowDialogs>
HWND WindowWith<WindowDialogs>::control(std::string_view unit) const {
    const HWND found = window_->control(unit);
    EXPECT_NE(found, nullptr) << "no unit " << unit;
    return found;
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::pump() {
    // Input goes through the system's queues, so an empty queue is not yet the end: the loop
    // stops once nothing has come for a while.
    for (int quiet = 0; quiet < 3;) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ++quiet;
            Sleep(15);
            continue;
        }
        quiet = 0;
        if (message.message == WM_QUIT) {
            quit = true;
            exitCode = static_cast<int>(message.wParam);
            continue;
        }
        if (window_ && window_->takeDialogKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::click(std::string_view unit) {
    RECT at{};
    GetWindowRect(control(unit), &at);
    clickAt({(at.left + at.right) / 2, (at.top + at.bottom) / 2});
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::clickAt(POINT screen) {
    ASSERT_TRUE(clickReaches(window(), screen));
    SetCursorPos(screen.x, screen.y);
    pump();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    sendInput(input);
    pump();
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    sendInput(input);
    pump();
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::press(WORD virtualKey) {
    ASSERT_TRUE(keysReach(window()));
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    sendInput(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    sendInput(input);
    pump();
}

template <typename WindowDialogs>
void WindowWith<WindowDialogs>::type(const std::wstring& characters) {
    for (wchar_t c : characters) {
        ASSERT_TRUE(keysReach(window()));
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        sendInput(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        sendInput(input);
    }
    pump();
}

template <typename WindowDialogs>
std::string WindowWith<WindowDialogs>::focused() const {
    const HWND focus = GetFocus();
    for (const UnitDescription& unit : mainWindowDescription().units)
        if (window_->control(unit.name) == focus) return std::string(unit.name);
    return {};
}

template <typename WindowDialogs>
std::wstring WindowWith<WindowDialogs>::controlText(std::string_view unit) const {
    return windowText(control(unit));
}

template class WindowWith<FakeDialogs>;
template class WindowWith<Win32Dialogs>;

}  // namespace brelquin::test
