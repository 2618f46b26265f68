#include "frontends/win32/progress.h"

#include <commctrl.h>

#include "core/shown_text.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/scale.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

constexpr int kWidth = 460;
constexpr int kBarSteps = 1000;

LRESULT CALLBACK progressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Neither Alt+F4 nor anything else closes it while the run goes on, nor ends the session.
    switch (message) {
        case WM_CLOSE:
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) return 0;
            break;
        case WM_QUERYENDSESSION:
            return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = progressProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_WAIT);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = ProgressWindow::kClassName;
    RegisterClassExW(&wc);
}

// The run does not yield: only painting reaches the program's windows, and the system sees the
// program alive. Keys and clicks made meanwhile are dropped, as over a disabled window, so that
// none reaches a window once the run is over (Return or Alt+F4 would close the box that follows).
// Other posted messages wait for the message loop. Messages that another thread or program sends
// are handled during any look at the queue; the windows refuse those that would close them.
void dropInputAndPaint() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
    }
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
        DispatchMessageW(&message);
}

}  // namespace

ProgressWindow::ProgressWindow(HWND owner, std::string_view title, long long total)
    : owner_(owner), title_(wide(title)), total_(total), nextUpdate_(clock() + kShowAfterMs) {}

ProgressWindow::~ProgressWindow() {
    if (window_ == nullptr) return;
    // The owner first, so that it takes the activation back from the closing window.
    if (owner_ != nullptr) EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
}

void ProgressWindow::create() {
    registerClass();
    const DWORD style = WS_POPUP | WS_CAPTION | WS_BORDER;
    // At the DPI of the window it covers.
    const Scale scale = owner_ != nullptr ? scaleOf(owner_) : systemScale();
    const RECT outer =
        scale.outerRect({0, 0, scale(kWidth), scale(96)}, style, WS_EX_DLGMODALFRAME);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    RECT over{};
    if (owner_ == nullptr || !GetWindowRect(owner_, &over))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, title_.c_str(), style,
                              over.left + (over.right - over.left - width) / 2,
                              over.top + (over.bottom - over.top - height) / 2, width, height,
                              owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
    font_ = createDefaultGuiFont(scale);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    auto child = [&](const wchar_t* kind, DWORD childStyle, const Rect& at) {
        const Rect place = scale(at);
        return CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | childStyle, place.left,
                               place.top, place.width, place.height, window_, nullptr, instance,
                               nullptr);
    };
    item_ = child(L"STATIC", SS_PATHELLIPSIS | SS_NOPREFIX, {12, 10, kWidth - 24, 20});
    count_ = child(L"STATIC", SS_NOPREFIX, {12, 36, kWidth - 24, 20});
    bar_ = child(PROGRESS_CLASSW, 0, {12, 62, kWidth - 24, 22});
    for (HWND control : {item_, count_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageW(bar_, PBM_SETRANGE32, 0, kBarSteps);
}

void ProgressWindow::update(long long i, std::string_view item) {
    if (window_ == nullptr) create();
    if (window_ != nullptr) {
        SetWindowTextW(item_, wide(shownOnOneLine(item)).c_str());
        SetWindowTextW(count_, (std::to_wstring(i) + L" / " + std::to_wstring(total_)).c_str());
        SendMessageW(bar_, PBM_SETPOS,
                     total_ > 0 ? static_cast<WPARAM>((i - 1) * kBarSteps / total_) : 0, 0);
        if (!IsWindowVisible(window_)) {
            if (owner_ != nullptr) EnableWindow(owner_, FALSE);
            ShowWindow(window_, SW_SHOW);
        }
        UpdateWindow(window_);
        dropInputAndPaint();
    }
    nextUpdate_ = clock() + kUpdateEveryMs;
}

}  // namespace brelquin
