// The window at start: every unit's control, place, text, state, font and colours; the window's
// size, place, frame and icon; the stacking of frames and units. Sizes follow the window's DPI:
// the description's pixels are those of a 96-DPI display.

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/colour.h"
#include "core/window_description.h"
#include "core/window_place.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/wide_text.h"
#include "support/under_wine.h"
#include "support/window_fixture.h"
#include "support/window_report.h"

namespace brelquin::test {
namespace {

// The system's class of the control that shows a unit of the description.
const wchar_t* classNameOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::EditBox:
            return L"Edit";
        case UnitKind::Label:
            return L"Static";
        case UnitKind::Button:
        case UnitKind::GroupBox:
            return L"Button";
        case UnitKind::ListBox:
            return L"ListBox";
    }
    return L"";
}

// The unit's rectangle in its parent's client area, at `dpi`.
RECT placeOf(const UnitDescription& unit, int dpi) {
    const Rect& g = unit.geometry;
    const int left = scaled(g.left, dpi), top = scaled(g.top, dpi);
    return {left, top, left + scaled(g.width, dpi), top + scaled(g.height, dpi)};
}

Colour colourOf(Background background) {
    return background == Background::ButtonFace ? GetSysColor(COLOR_BTNFACE) : kWhite;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

LOGFONTW defaultGuiFont(int dpi) {
    LOGFONTW font{};
    GetObjectW(createDefaultGuiFont(Scale(dpi)).get(), sizeof font, &font);
    return font;
}

using WindowAtStart = WindowTest;

TEST_F(WindowAtStart, EveryUnitHasItsControlPlaceTextStateFontAndColours) {
    const int dpi = dpiOf(window());
    const LOGFONTW guiFont = defaultGuiFont(dpi);
    for (const UnitDescription& unit : mainWindowDescription().units) {
        SCOPED_TRACE(std::string(unit.name));
        const HWND c = control(unit.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(classOf(c), classNameOf(unit.kind));
        const HWND parent = unit.parent.empty() ? window() : control(unit.parent);
        EXPECT_EQ(GetParent(c), parent);
        RECT place{};
        GetWindowRect(c, &place);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
        const RECT expected = placeOf(unit, dpi);
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        EXPECT_EQ(place.right, expected.right);
        EXPECT_EQ(place.bottom, expected.bottom);
        EXPECT_EQ(controlText(unit.name), wide(unit.text));
        EXPECT_EQ(IsWindowEnabled(c) != FALSE, !unit.disabled);
        EXPECT_TRUE(IsWindowVisible(c));

        const LOGFONTW font = fontOf(c);
        if (unit.font.face == FontFace::Default) {
            EXPECT_STREQ(font.lfFaceName, guiFont.lfFaceName);
            EXPECT_EQ(font.lfHeight, guiFont.lfHeight);
        } else {
            EXPECT_EQ(font.lfFaceName, installedFace(unit.font.face));
            // the characters' own height
            EXPECT_EQ(font.lfHeight, -scaled(unit.font.pixelHeight, dpi));
        }
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);

        if (unit.textColour) {  // none: buttons, painted by the system
            const Painted painted = paintOf(c);
            EXPECT_EQ(painted.text, *unit.textColour);
            EXPECT_EQ(painted.background, colourOf(unit.background));
        }
    }
}

TEST_F(WindowAtStart, EachKindHasItsStyles) {
    auto style = [&](const char* unit) { return GetWindowLongPtrW(control(unit), GWL_STYLE); };
    auto exStyle = [&](const char* unit) { return GetWindowLongPtrW(control(unit), GWL_EXSTYLE); };
    for (const char* box :
         {"编辑框1", "编辑框3", "编辑框5", "编辑框2", "编辑框4", "日志框", "列表框1"}) {
        SCOPED_TRACE(box);
        EXPECT_TRUE(exStyle(box) & WS_EX_CLIENTEDGE);  // the sunken edge
        EXPECT_TRUE(style(box) & WS_TABSTOP);
    }
    for (const char* box : {"编辑框1", "编辑框3", "编辑框5"}) {
        SCOPED_TRACE(box);
        EXPECT_FALSE(style(box) & (ES_MULTILINE | ES_READONLY));
        EXPECT_TRUE(style(box) & ES_AUTOHSCROLL);
    }
    EXPECT_TRUE(style("编辑框5") & ES_CENTER);
    for (const char* box : {"编辑框2", "编辑框4", "日志框"}) {
        SCOPED_TRACE(box);
        const LONG_PTR s = style(box);
        EXPECT_TRUE((s & ES_MULTILINE) && (s & ES_READONLY) && (s & WS_VSCROLL));
        EXPECT_FALSE(s & (ES_AUTOHSCROLL | WS_HSCROLL));  // long lines wrap
    }
    for (const char* button : {"按钮1", "按钮2", "按钮3", "按钮4"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(style(button) & BS_TYPEMASK, BS_PUSHBUTTON);  // none is a default button
    }
    for (const char* frame : {"分组框1", "分组框2", "分组框3", "分组框4"})
        EXPECT_EQ(style(frame) & BS_TYPEMASK, BS_GROUPBOX) << frame;
    const LONG_PTR list = style("列表框1");
    EXPECT_TRUE(list & LBS_NOTIFY);
    EXPECT_FALSE(list & (LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | LBS_MULTICOLUMN));
    EXPECT_TRUE(list & WS_VSCROLL);
    EXPECT_EQ(style("标签5") & SS_TYPEMASK, SS_CENTER);
    EXPECT_EQ(style("标签1") & SS_TYPEMASK, SS_LEFT);
    EXPECT_TRUE(style("标签1") & SS_CENTERIMAGE);  // one line, centred vertically
}

TEST_F(WindowAtStart, ListsTheTwelveExtensionsUnsortedWithNoneSelected) {
    const HWND list = control("列表框1");
    const wchar_t* expected[] = {L"jpg", L"bmp", L"gif", L"png", L"rar", L"zip",
                                 L"doc", L"xls", L"ppt", L"txt", L"htm", L"html"};
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 12);
    for (int i = 0; i < 12; ++i) {
        wchar_t item[16] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, expected[i]);
    }
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(units().列表框1.currentSelection(), -1);
}

TEST_F(WindowAtStart, ListItemsAreOnePixelTallerThanTheFontsStandard) {
    const HWND list = control("列表框1");
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0),
              fontCellHeight(list) + scaled(1, dpiOf(window())));
}

TEST_F(WindowAtStart, HasItsOuterSizeCentredOnTheWorkArea) {
    const int dpi = dpiOf(window());
    const int width = scaled(893, dpi), height = scaled(632, dpi);
    RECT outer{}, work{};
    GetWindowRect(window(), &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, height);
    // At its edge where it is larger than the work area (core/window_place.h).
    const Point at = centredOnWorkArea(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
    EXPECT_EQ(outer.left, at.x);
    EXPECT_EQ(outer.top, at.y);
    RECT client{};
    GetClientRect(window(), &client);
    EXPECT_GE(client.right, scaled(880, dpi));  // every unit whole
    EXPECT_GE(client.bottom, scaled(592, dpi));
}

// The work area as a task bar leaves it, for the test's lifetime; the system's own afterwards.
class TaskBarWorkArea {
  public:
    TaskBarWorkArea() { SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved_, 0); }
    ~TaskBarWorkArea() { SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved_, 0); }
    bool set(RECT work) { return SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0) != FALSE; }
    const RECT& screen() const { return saved_; }

  private:
    RECT saved_{};
};

// The cases of the two displays that the tests run on under Wine: 100 % on 1280 × 800, where the
// window is 893 × 632, and 150 % on 1920 × 1080, where it is 1340 × 948.
struct TaskBarCase {
    const char* taskBar;
    RECT work;
    POINT expected;
};
struct TestDisplay {
    int dpi;
    SIZE screen;
    TaskBarCase cases[3];
};
const TestDisplay kTestDisplays[] = {
    {96,
     {1280, 800},
     {{"at the bottom", {0, 0, 1280, 760}, {193, 64}},
      {"at the top", {0, 40, 1280, 800}, {193, 104}},
      {"on the left", {62, 0, 1280, 800}, {224, 84}}}},
    {144,
     {1920, 1080},
     {{"at the bottom", {0, 0, 1920, 1040}, {290, 46}},
      {"at the top", {0, 40, 1920, 1080}, {290, 86}},
      {"on the left", {62, 0, 1920, 1080}, {321, 66}}}},
};

TEST(WindowPlace, IsCentredOnTheWorkAreaThatTheTaskBarLeaves) {
    TaskBarWorkArea area;
    const RECT s = area.screen();
    const SIZE screen{s.right - s.left, s.bottom - s.top};
    const int dpi = dpiOf(nullptr);
    const TestDisplay* display = nullptr;
    for (const TestDisplay& d : kTestDisplays)
        if (d.dpi == dpi && d.screen.cx == screen.cx && d.screen.cy == screen.cy) display = &d;
    if (display == nullptr) {
        const std::string shown = std::to_string(screen.cx) + " x " + std::to_string(screen.cy) +
                                  " at " + std::to_string(dpi) + " DPI";
        if (!underWine()) GTEST_SKIP() << "the cases are for the tests' displays, not " << shown;
        FAIL() << "the test display is 1280 x 800 at 96 DPI or 1920 x 1080 at 144, not " << shown;
    }
    for (const TaskBarCase& c : display->cases) {
        SCOPED_TRACE(c.taskBar);
        ASSERT_TRUE(area.set(c.work));
        {
            MainWindow window;
            window.showCentred();
            RECT outer{};
            GetWindowRect(window.handle(), &outer);
            EXPECT_EQ(outer.left, c.expected.x);
            EXPECT_EQ(outer.top, c.expected.y);
        }
        // The closed window asked the loop to end: the quit is this test's, not the next one's.
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
}

TEST_F(WindowAtStart, HasAFixedFrameWithCloseOnlyTitleBarAndItsIcon) {
    const LONG_PTR style = GetWindowLongPtrW(window(), GWL_STYLE);
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU));
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    wchar_t title[32] = {};
    GetWindowTextW(window(), title, 32);
    EXPECT_STREQ(title, L"Brelquin");
    EXPECT_EQ(GetClassLongPtrW(window(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_EQ(GetMenu(window()), nullptr);
    for (int which : {GCLP_HICON, GCLP_HICONSM}) {
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window(), which));
        ASSERT_NE(icon, nullptr) << which;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP image{};
        GetObjectW(info.hbmColor, sizeof image, &image);
        const int wanted = GetSystemMetrics(which == GCLP_HICON ? SM_CXICON : SM_CXSMICON);
        EXPECT_EQ(image.bmWidth, wanted);
        EXPECT_EQ(image.bmBitsPixel, 32);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(WindowAtStart, FramesLieBelowEveryOtherUnit) {
    bool frameSeen = false;
    int units = 0;
    for (HWND c = GetWindow(window(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        const bool frame = (GetWindowLongPtrW(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
                           classOf(c) == L"Button";
        EXPECT_FALSE(frameSeen && !frame) << "a unit below a frame";
        frameSeen = frameSeen || frame;
        ++units;
    }
    EXPECT_EQ(units, 19);  // all but the credit line, which lies inside its frame
}

TEST_F(WindowAtStart, NoTwoUnitsOutsideTheFramesOverlap) {
    // The system ties the stacking to the Tab order; it shows only where units overlap.
    std::vector<std::pair<std::string, RECT>> placed;
    for (const UnitDescription& unit : mainWindowDescription().units)
        if (unit.kind != UnitKind::GroupBox && unit.parent.empty())
            placed.push_back({std::string(unit.name), placeOf(unit, 96)});
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &placed[i].second, &placed[j].second))
                << placed[i].first << " and " << placed[j].first;
        }
}

TEST_F(WindowAtStart, EveryTextShowsInAFaceWithItsGlyphs) {
    for (const UnitDescription& unit : mainWindowDescription().units) {
        if (unit.text.empty()) continue;
        SCOPED_TRACE(std::string(unit.name));
        const HWND c = control(unit.name);
        EXPECT_TRUE(
            hasGlyphs(reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0)), wide(unit.text)));
    }
    EXPECT_TRUE(hasGlyphs(createUnitFont(FontFace::Song, 16).get(), L"个文件命名起始编号"));
}

}  // namespace
}  // namespace brelquin::test
