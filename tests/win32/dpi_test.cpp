// The window on a display of another DPI than 96: at start in a process on a 144-DPI display
// (150 %), with the progress window over it, and when the window moves to a monitor of another
// DPI. Its sizes, places and fonts
// grow with the DPI; at 96 DPI they are the window description's own (window_test.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/under_wine.h"
#include "support/window_fixture.h"
#include "support/window_report.h"

namespace brelquin::test {
namespace {

// A few units at another DPI: their places and their fonts' character heights at 96 DPI
// (window_test.cpp) scaled, rounded to the nearest pixel.
struct ScaledUnit {
    const char* name;
    RECT place;
    LONG fontHeight;  // 0: the default GUI font
};

// 150 %
const ScaledUnit kAt144[] = {
    {"分组框2", {24, 12, 768, 264}, 0},     {"编辑框1", {120, 60, 516, 120}, 0},
    {"编辑框5", {432, 528, 564, 588}, -29},  // 19 px
    {"标签3", {252, 528, 420, 588}, -24},    // 16 px
    {"标签5", {72, 48, 468, 192}, -32},      // 21 px, in its frame 分组框1
    {"按钮4", {888, 216, 1236, 360}, -30},   // 20 px
    {"日志框", {840, 384, 1296, 840}, -21},  // 14 px
};

// 125 %
const ScaledUnit kAt120[] = {
    {"编辑框1", {100, 50, 430, 100}, 0},
    {"标签5", {60, 40, 390, 160}, -26},      // 21 px
    {"日志框", {700, 320, 1080, 700}, -18},  // 14 px
};

// The window description's outer size, 893 × 632 at 96 DPI.
constexpr SIZE kOuterAt144{1340, 948};
constexpr SIZE kOuterAt120{1116, 790};

// Every unit of `report` at `dpi` at its place and font height in `at96`, scaled.
void expectScaled(const WindowReport& report, const WindowReport& at96, int dpi) {
    ASSERT_EQ(report.units.size(), at96.units.size());
    for (const auto& [name, unit] : at96.units) {
        SCOPED_TRACE(name);
        const UnitReport& got = report.units.at(name);
        EXPECT_EQ(got.place.left, scaled(unit.place.left, dpi));
        EXPECT_EQ(got.place.top, scaled(unit.place.top, dpi));
        EXPECT_EQ(got.place.right - got.place.left,
                  scaled(unit.place.right - unit.place.left, dpi));
        EXPECT_EQ(got.place.bottom - got.place.top,
                  scaled(unit.place.bottom - unit.place.top, dpi));
        EXPECT_EQ(got.fontHeight, scaled(unit.fontHeight, dpi));
    }
    EXPECT_EQ(report.listItemHeight, report.listFontHeight + scaled(1, dpi));
}

void expectUnits(const WindowReport& report, std::span<const ScaledUnit> units) {
    for (const ScaledUnit& unit : units) {
        SCOPED_TRACE(unit.name);
        const UnitReport& got = report.units.at(unit.name);
        EXPECT_EQ(got.place.left, unit.place.left);
        EXPECT_EQ(got.place.top, unit.place.top);
        EXPECT_EQ(got.place.right, unit.place.right);
        EXPECT_EQ(got.place.bottom, unit.place.bottom);
        if (unit.fontHeight != 0) {
            EXPECT_EQ(got.fontHeight, unit.fontHeight);
        }
    }
}

// The system's DPI for the processes started while it lives, as the display settings give it.
class DisplayDpi {
  public:
    explicit DisplayDpi(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        DWORD size = sizeof before_;
        had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                reinterpret_cast<BYTE*>(&before_), &size) == ERROR_SUCCESS;
        set(dpi);
    }
    ~DisplayDpi() {
        if (had_)
            set(before_);
        else
            RegDeleteValueW(key_, L"LogPixels");
        RegCloseKey(key_);
    }
    DisplayDpi(const DisplayDpi&) = delete;
    DisplayDpi& operator=(const DisplayDpi&) = delete;

  private:
    void set(DWORD dpi) {
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof dpi);
    }
    HKEY key_ = nullptr;
    DWORD before_ = 0;
    bool had_ = false;
};

// A desktop of its own, large enough for the window at 150 %: under Wine a desktop other than
// the default one is a virtual screen of the size its registry entry gives.
class LargeDesktop {
  public:
    static constexpr const wchar_t* kName = L"BrelquinLargeDesktop";
    static constexpr const wchar_t* kKey = L"Software\\Wine\\Explorer\\Desktops";
    LargeDesktop() {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr);
        const wchar_t size[] = L"1920x1080";
        RegSetValueExW(key, kName, 0, REG_SZ, reinterpret_cast<const BYTE*>(size), sizeof size);
        RegCloseKey(key);
        desktop_ = CreateDesktopW(kName, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    }
    ~LargeDesktop() {
        if (desktop_ != nullptr) CloseDesktop(desktop_);
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kName);
    }
    LargeDesktop(const LargeDesktop&) = delete;
    LargeDesktop& operator=(const LargeDesktop&) = delete;
    bool made() const { return desktop_ != nullptr; }

  private:
    HDESK desktop_ = nullptr;
};

std::string fileText(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowAtAnotherDpi : public WindowTest {
  protected:
    // The window at 96 DPI: as it starts on a 96-DPI display, or else moved as onto a monitor of
    // 96 DPI (the whole suite may run at another DPI).
    WindowReport reportAt96() {
        if (dpiOf(window()) == 96) return reportOf(mainWindow());
        RECT suggested{0, 0, 893, 632};
        SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(96, 96),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        return reportOf(mainWindow());
    }
};

TEST_F(WindowAtAnotherDpi, StartsScaledOnADisplayOf144Dpi) {
    if (!underWine())
        GTEST_SKIP()
            << "sets the display's DPI in the registry, which Windows reads only at sign-in, "
               "and sizes a desktop through Wine's own registry key";
    const WindowReport at96 = reportAt96();
    TempFolder folder(L"dpi");
    const std::wstring file = (folder.path() / L"report.txt").wstring();
    {
        const DisplayDpi dpi(144);
        const LargeDesktop desktop;
        ASSERT_TRUE(desktop.made());
        ChildProcess child(thisProgram(), L"--child=report-window \"" + file + L"\"",
                           LargeDesktop::kName);
        ASSERT_TRUE(child.started());
        ASSERT_EQ(child.wait(), 0u);
    }
    const std::optional<WindowReport> report = fromText(fileText(file));
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->dpi, 144);
    const RECT& outer = report->outer;
    const RECT& work = report->work;
    EXPECT_EQ(outer.right - outer.left, kOuterAt144.cx);
    EXPECT_EQ(outer.bottom - outer.top, kOuterAt144.cy);
    EXPECT_EQ(outer.left, work.left + (work.right - work.left - kOuterAt144.cx) / 2);
    EXPECT_EQ(outer.top, work.top + (work.bottom - work.top - kOuterAt144.cy) / 2);
    expectUnits(*report, kAt144);
    expectScaled(*report, at96, 144);
    // The progress window, 460 × 96 at 96 DPI, and its bar.
    EXPECT_EQ(report->progressClient.right, 690);
    EXPECT_EQ(report->progressClient.bottom, 144);
    const RECT bar{18, 93, 672, 126};
    EXPECT_TRUE(EqualRect(&report->progressBar, &bar));
}

// Wine gives every monitor the same DPI and never sends WM_DPICHANGED: the test sends it as the
// system would, with the place and size the system suggests.
TEST_F(WindowAtAnotherDpi, TakesTheSuggestedRectangleAndScalesItsUnitsWhenTheDpiChanges) {
    const WindowReport atStart = reportOf(mainWindow());
    const WindowReport at96 = reportAt96();
    // 125 %: at 150 % the window would not fit the test display, and the system would cut it.
    RECT suggested{40, 5, 40 + kOuterAt120.cx, 5 + kOuterAt120.cy};
    SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(120, 120),
                 reinterpret_cast<LPARAM>(&suggested));
    pump();
    const WindowReport at120 = reportOf(mainWindow());
    EXPECT_TRUE(EqualRect(&at120.outer, &suggested));
    expectUnits(at120, kAt120);
    expectScaled(at120, at96, 120);

    // Back on a monitor of the DPI it started at, everything is as it was at start.
    RECT before = atStart.outer;
    const auto startDpi = static_cast<WORD>(atStart.dpi);
    SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(startDpi, startDpi),
                 reinterpret_cast<LPARAM>(&before));
    pump();
    const WindowReport back = reportOf(mainWindow());
    EXPECT_TRUE(EqualRect(&back.outer, &atStart.outer));
    EXPECT_EQ(back.listItemHeight, atStart.listItemHeight);
    for (const auto& [name, unit] : atStart.units) EXPECT_EQ(back.units.at(name), unit) << name;
}

}  // namespace
}  // namespace brelquin::test
