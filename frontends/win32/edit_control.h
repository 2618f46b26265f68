#pragma once
// What both kinds of edit box do to their EDIT control.

#include <windows.h>

#include <string_view>

namespace brelquin {

// Puts `more` after the control's last character without touching what it holds already.
void appendToControl(HWND box, std::string_view more);

// Paints the window, its frame included, before anything else is handled.
void repaintNow(HWND window);

}  // namespace brelquin
