/*
 * Measures a window, writes the numbers as text and reads them back. reportOf fills all but the
 * two progress rectangles, which addProgress adds; without it they stay zero but are still
 * written, so the layout of the text is the same. toText and fromText must name the fields in the
 * same order, since only white space separates the values and nothing labels them.
 */
#include "support/window_report.h"

#include <commctrl.h>

#include <sstream>

#include "frontends/win32/gdi_handles.h"
#include "frontends/win32/progress.h"

namespace brelquin::test {
namespace {

// Edges, not sizes: a rectangle from (10, 20) to (110, 60) becomes "10 20 110 60".
std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
}

std::istream& operator>>(std::istream& in, RECT& r) {
    return in >> r.left >> r.top >> r.right >> r.bottom;
}

UnitReport unitReport(HWND control) {
    UnitReport unit{};
    GetWindowRect(control, &unit.place);
    // Maps both corners from the screen to the parent: with the parent's client area at (100,
    // 130), a control at (112, 150) is placed at (12, 20), wherever the window stands.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&unit.place), 2);
    LOGFONTW font{};
    const auto held = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    // GetObjectW returns the bytes it copied, and 0 for a null or invalid font, which leaves the
    // height at 0.
    if (GetObjectW(held, sizeof font, &font) == sizeof font) unit.fontHeight = font.lfHeight;
    return unit;
}

}  // namespace

bool UnitReport::operator==(const UnitReport& other) const {
    // Exact, with no tolerance for rounding: one pixel makes two units differ.
    return EqualRect(&place, &other.place) && fontHeight == other.fontHeight;
}

WindowReport reportOf(const MainWindow& window) {
    WindowReport report;
    report.dpi = scaleOf(window.handle()).dpi();
    GetWindowRect(window.handle(), &report.outer);
    // The work area of the primary monitor, whichever monitor the window is on.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &report.work, 0);
    const HWND list = window.control("列表框1");
    report.listItemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    report.listFontHeight = fontCellHeight(list);
    for (const UnitDescription& unit : mainWindowDescription().units)
        report.units[std::string(unit.name)] = unitReport(window.control(unit.name));
    return report;
}

void addProgress(WindowReport& report, const MainWindow& window) {
    ProgressWindow progress(window.handle(), "文件整理", 2);
    progress.step(1, "a.jpg");
    // Outlasts the delay before the progress window shows, so that the second step comes after it
    // and the window can be found.
    Sleep(ProgressWindow::kShowAfterMs + 50);
    progress.step(2, "b.jpg");
    // Looked up and measured while `progress` still lives.
    const HWND shown = FindWindowW(ProgressWindow::kClassName, nullptr);
    GetClientRect(shown, &report.progressClient);
    const HWND bar = FindWindowExW(shown, nullptr, PROGRESS_CLASSW, nullptr);
    GetWindowRect(bar, &report.progressBar);
    MapWindowPoints(nullptr, shown, reinterpret_cast<POINT*>(&report.progressBar), 2);
}

std::string toText(const WindowReport& report) {
    std::ostringstream out;
    out << report.dpi << '\n'
        << report.outer << '\n'
        << report.work << '\n'
        << report.listItemHeight << ' ' << report.listFontHeight << '\n'
        << report.progressClient << '\n'
        << report.progressBar << '\n';
    // The map gives the units sorted by name. A name must hold no white space, as fromText reads
    // it as one word.
    for (const auto& [name, unit] : report.units)
        out << name << ' ' << unit.place << ' ' << unit.fontHeight << '\n';
    return out.str();
}

std::optional<WindowReport> fromText(const std::string& text) {
    std::istringstream in(text);
    WindowReport report;
    // One missing or unreadable number in this fixed part rejects the whole text. The units after
    // it are read until a row is incomplete; that row is left out.
    if (!(in >> report.dpi >> report.outer >> report.work >> report.listItemHeight >>
          report.listFontHeight >> report.progressClient >> report.progressBar))
        return std::nullopt;
    std::string name;
    UnitReport unit{};
    while (in >> name >> unit.place >> unit.fontHeight) report.units[name] = unit;
    return report;
}

int fontCellHeight(HWND control) {
    const WindowDC dc(control);
    // GetTextMetricsW describes the font selected into the device context, not the control's, so
    // the control's font has to be selected first.
    const SelectedObject font(dc.get(),
                              reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

}  // namespace brelquin::test
