#pragma once
// What the window looks like in numbers: its DPI, its outer rectangle and the work area, each
// unit's place and font height, and the progress window's size. Measured in the process that shows
// the window and carried as text, so that a test can compare a window of a child process with one
// of its own.

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "frontends/win32/main_window.h"

namespace brelquin::test {

struct UnitReport {
    RECT place;       // in the parent's client area
    LONG fontHeight;  // the font's LOGFONT height; 0 when the control holds no valid font
    bool operator==(const UnitReport&) const;
};

struct WindowReport {
    int dpi = 0;
    RECT outer{}, work{};
    int listItemHeight = 0;  // the height of 列表框1's items
    int listFontHeight = 0;  // the cell height of 列表框1's font
    std::map<std::string, UnitReport> units;
    // The progress window over it, when one was shown: its client area and its bar's place.
    RECT progressClient{}, progressBar{};
};

// The cell height of the font the control holds.
int fontCellHeight(HWND control);

WindowReport reportOf(const MainWindow& window);
// Adds the progress window, which it shows over the window for a moment.
void addProgress(WindowReport& report, const MainWindow& window);
std::string toText(const WindowReport& report);
std::optional<WindowReport> fromText(const std::string& text);

}  // namespace brelquin::test
