// The window description against the window as it must look: every unit's kind, place, text at
// start, font, colours and start state, pinned here once, so that a change to the description
// shows up as a failing row. The front ends' window tests take their expectations from the
// description itself.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

#include "core/colour.h"
#include "core/window_description.h"

namespace brelquin {
namespace {

struct PinnedUnit {
    std::string_view name;
    UnitKind kind;
    Rect geometry;     // in the window's client area, also for a unit inside a frame
    const char* text;  // nullptr: the text is the program's own choice
    bool disabled;
    FontFace face;
    int pixelHeight;                   // 0: the default font's
    std::optional<Colour> textColour;  // none: the kind's own (buttons)
    Background background;
};

using K = UnitKind;
using F = FontFace;
using B = Background;
constexpr auto kNone = std::nullopt;

// clang-format off
const std::array<PinnedUnit, 20> kPinned{{
    {"分组框2", K::GroupBox, {16, 8, 496, 168},   "第一步",             false, F::Default, 0,  kBlack, B::ButtonFace},
    {"编辑框1", K::EditBox,  {80, 40, 264, 40},   "点击右侧按钮选择要整理的文件夹……", false, F::Default, 0, kLightGrey, B::White},
    {"按钮1",   K::Button,   {368, 40, 120, 40},  "选择",               false, F::Default, 0,  kNone,  B::None},
    {"标签1",   K::Label,    {56, 104, 104, 48},  "欲整理文件扩展名：", false, F::Default, 0,  kBlack, B::ButtonFace},
    {"编辑框3", K::EditBox,  {168, 112, 96, 32},  "",                   false, F::Default, 0,  kBlack, B::White},
    {"列表框1", K::ListBox,  {272, 88, 80, 80},   "",                   false, F::Default, 0,  kBlack, B::White},
    {"分组框3", K::GroupBox, {8, 184, 504, 144},  "第二步",             false, F::Default, 0,  kBlack, B::ButtonFace},
    {"编辑框2", K::EditBox,  {32, 200, 280, 112}, "",                   false, F::Default, 0,  kBlack, B::White},
    {"按钮2",   K::Button,   {368, 216, 120, 48}, "读取文件列表",       true,  F::Default, 0,  kNone,  B::None},
    {"标签2",   K::Label,    {352, 280, 136, 32}, "",                   false, F::Song,    16, kBlue,  B::ButtonFace},
    {"分组框4", K::GroupBox, {16, 336, 488, 248}, "第三步",             false, F::Default, 0,  kBlack, B::ButtonFace},
    {"标签3",   K::Label,    {168, 352, 112, 40}, "命名起始编号：",     false, F::Song,    16, kBlack, B::ButtonFace},
    {"编辑框5", K::EditBox,  {288, 352, 88, 40},  "1",                  false, F::Song,    19, kBlack, B::White},
    {"标签4",   K::Label,    {392, 352, 80, 40},  "",                   false, F::Song,    16, kBlack, B::ButtonFace},
    {"编辑框4", K::EditBox,  {32, 400, 288, 160}, "",                   false, F::Default, 0,  kBlack, B::White},
    {"按钮3",   K::Button,   {352, 456, 120, 48}, "预处理",             true,  F::Default, 0,  kNone,  B::None},
    {"分组框1", K::GroupBox, {528, 8, 352, 584},  "",                   false, F::Default, 0,  kBlack, B::ButtonFace},
    {"标签5",   K::Label,    {576, 40, 264, 96},  nullptr,              false, F::Kai,     21, kRed,   B::ButtonFace},
    {"按钮4",   K::Button,   {592, 144, 232, 96}, "开始整理",           true,  F::Hei,     20, kNone,  B::None},
    {"日志框",  K::EditBox,  {560, 256, 304, 304}, "",                  false, F::Song,    14, kBlack, B::White},
}};
// clang-format on

// The unit's place in the window's client area: a child's place is within its parent.
Rect inClientArea(const UnitDescription& unit) {
    Rect r = unit.geometry;
    if (!unit.parent.empty()) {
        const UnitDescription* parent = findUnit(unit.parent);
        EXPECT_NE(parent, nullptr) << unit.name;
        if (parent) {
            r.left += parent->geometry.left;
            r.top += parent->geometry.top;
        }
    }
    return r;
}

TEST(WindowDescription, HasExactlyThePinnedUnitsWithTheirKindsPlacesTextsFontsAndColours) {
    const WindowDescription& window = mainWindowDescription();
    EXPECT_EQ(window.title, "Brelquin");
    EXPECT_EQ(window.outerWidth, 893);
    EXPECT_EQ(window.outerHeight, 632);
    ASSERT_EQ(window.units.size(), kPinned.size());
    for (const PinnedUnit& pinned : kPinned) {
        SCOPED_TRACE(std::string(pinned.name));
        const UnitDescription* unit = findUnit(pinned.name);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->kind, pinned.kind);
        const Rect r = inClientArea(*unit);
        EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}),
                  (std::array{pinned.geometry.left, pinned.geometry.top, pinned.geometry.width,
                              pinned.geometry.height}));
        if (pinned.text) {
            EXPECT_EQ(unit->text, pinned.text);
        }
        EXPECT_EQ(unit->disabled, pinned.disabled);
        EXPECT_EQ(unit->font.face, pinned.face);
        EXPECT_EQ(unit->font.pixelHeight, pinned.pixelHeight);
        EXPECT_EQ(unit->textColour, pinned.textColour);
        EXPECT_EQ(unit->background, pinned.background);
    }
    EXPECT_EQ(findUnit("标签5")->parent, "分组框1");  // the one unit inside a frame
}

TEST(WindowDescription, TheMinimumClientSizeHoldsEveryTopLevelUnitWhole) {
    EXPECT_EQ(minimumClientSize(mainWindowDescription()), (Size{880, 592}));

    // A child lies within its parent and does not count, however far its own numbers reach.
    const std::array<UnitDescription, 2> units{{
        {"框", UnitKind::GroupBox, "", {10, 20, 30, 40}, "", {}, std::nullopt, Background::None},
        {"字", UnitKind::Label, "框", {100, 100, 100, 100}, "", {}, std::nullopt, Background::None},
    }};
    const WindowDescription small{"t", 100, 100, units, {}, {}, {}};
    EXPECT_EQ(minimumClientSize(small), (Size{40, 60}));
}

}  // namespace
}  // namespace brelquin
