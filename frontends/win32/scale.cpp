#include "frontends/win32/scale.h"

#include "frontends/win32/gdi_handles.h"

namespace brelquin {
namespace {

// Functions of newer systems than the oldest the program runs on, looked up rather than linked,
// so that the program starts on Windows 7 as well; nullptr where the system lacks them.
template <typename Function>
Function newerFunction(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Through the generic function type, which the compiler accepts as any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using DpiForSystem = UINT(WINAPI*)();
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

RECT Scale::outerRect(RECT client, DWORD style, DWORD exStyle) const {
    static const auto adjustForDpi = newerFunction<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr)
        adjustForDpi(&client, style, FALSE, exStyle, static_cast<UINT>(dpi_));
    else
        AdjustWindowRectEx(&client, style, FALSE, exStyle);
    return client;
}

Scale scaleOf(HWND window) {
    static const auto dpiForWindow = newerFunction<DpiForWindow>("GetDpiForWindow");
    if (dpiForWindow != nullptr)
        if (const UINT dpi = dpiForWindow(window); dpi != 0) return Scale(static_cast<int>(dpi));
    return systemScale();
}

Scale systemScale() {
    static const auto dpiForSystem = newerFunction<DpiForSystem>("GetDpiForSystem");
    if (dpiForSystem != nullptr) return Scale(static_cast<int>(dpiForSystem()));
    const int dpi = GetDeviceCaps(WindowDC().get(), LOGPIXELSX);
    return Scale(dpi > 0 ? dpi : Scale::kBaseDpi);
}

}  // namespace brelquin
