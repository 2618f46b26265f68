#pragma once
// The window description gives its sizes in pixels of a 96-DPI display. A Scale turns them into
// pixels of the display the window is on, so that it is as large to the eye on any display.

#include <windows.h>

#include "core/window_description.h"

namespace brelquin {

class Scale {
  public:
    static constexpr int kBaseDpi = 96;

    explicit Scale(int dpi = kBaseDpi) : dpi_(dpi) {}

    int dpi() const { return dpi_; }
    int operator()(int pixels) const { return MulDiv(pixels, dpi_, kBaseDpi); }
    Rect operator()(const Rect& at) const {
        return {(*this)(at.left), (*this)(at.top), (*this)(at.width), (*this)(at.height)};
    }
    // The outer rectangle of a window with these styles around `client`, with the frame and
    // title bar as the system draws them at this DPI.
    RECT outerRect(RECT client, DWORD style, DWORD exStyle) const;

  private:
    int dpi_;
};

// The DPI the system set for the window's monitor; where the system has no DPI per window
// (before Windows 10 1607), the system's DPI.
Scale scaleOf(HWND window);
// The DPI of the primary monitor at logon, at which the system made its stock fonts.
Scale systemScale();

}  // namespace brelquin
