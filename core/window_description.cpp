#include "core/window_description.h"

#include <algorithm>
#include <array>

namespace brelquin {
namespace {

using F = FontFace;
using B = Background;

constexpr FontChoice kDefaultFont{};

constexpr UnitDescription frame(std::string_view name, Rect at, std::string_view caption) {
    return {name, UnitKind::GroupBox, "", at, caption, kDefaultFont, kBlack, B::ButtonFace};
}

constexpr UnitDescription lineBox(std::string_view name, Rect at, std::string_view text,
                                  Colour colour, std::string_view role) {
    UnitDescription box{name, UnitKind::EditBox, "", at, text, kDefaultFont, colour, B::White};
    box.accessibleName = role;
    return box;
}

constexpr UnitDescription linesBox(std::string_view name, Rect at, std::string_view role,
                                   FontChoice font = kDefaultFont) {
    UnitDescription box{name, UnitKind::EditBox, "", at, "", font, kBlack, B::White};
    box.severalLines = true;
    box.accessibleName = role;
    return box;
}

constexpr UnitDescription extensionList() {
    UnitDescription list{"列表框1", UnitKind::ListBox, "",     {272, 88, 80, 80},
                         "",        kDefaultFont,      kBlack, B::White};
    list.accessibleName = "扩展名列表";
    return list;
}

constexpr UnitDescription label(std::string_view name, Rect at, std::string_view caption,
                                FontChoice font = kDefaultFont, Colour colour = kBlack) {
    return {name, UnitKind::Label, "", at, caption, font, colour, B::ButtonFace};
}

constexpr UnitDescription button(std::string_view name, Rect at, std::string_view caption,
                                 bool disabled, std::string_view focusWhenDisabled,
                                 FontChoice font = kDefaultFont) {
    UnitDescription b{name,    UnitKind::Button, "", at, caption, font, std::nullopt,
                      B::None, Alignment::Centre};
    b.disabled = disabled;
    b.focusWhenDisabled = focusWhenDisabled;
    return b;
}

constexpr UnitDescription numberBox() {
    UnitDescription box = lineBox("编辑框5", {288, 352, 88, 40}, "1", kBlack, "起始编号");
    box.font = {F::Song, 19};
    box.alignment = Alignment::Centre;
    box.wholeNumber = true;
    return box;
}

constexpr UnitDescription creditLabel() {
    UnitDescription credit =
        label("标签5", {48, 32, 264, 96}, "Brelquin 开发组 敬制", {F::Kai, 21}, kRed);
    credit.parent = "分组框1";  // the one unit that lies inside a frame as its child
    credit.alignment = Alignment::Centre;
    return credit;
}

// Each frame first, then the units that lie on it.
constexpr std::array<UnitDescription, 20> kUnits{
    frame("分组框2", {16, 8, 496, 168}, "第一步"),
    lineBox("编辑框1", {80, 40, 264, 40}, "点击右侧按钮选择要整理的文件夹……", kLightGrey, "文件夹"),
    button("按钮1", {368, 40, 120, 40}, "选择", false, ""),
    label("标签1", {56, 104, 104, 48}, "欲整理文件扩展名："),
    lineBox("编辑框3", {168, 112, 96, 32}, "", kBlack, "扩展名"),
    extensionList(),
    frame("分组框3", {8, 184, 504, 144}, "第二步"),
    linesBox("编辑框2", {32, 200, 280, 112}, "文件列表"),
    button("按钮2", {368, 216, 120, 48}, "读取文件列表", true, "编辑框2"),
    label("标签2", {352, 280, 136, 32}, "", {F::Song, 16}, kBlue),
    frame("分组框4", {16, 336, 488, 248}, "第三步"),
    label("标签3", {168, 352, 112, 40}, "命名起始编号：", {F::Song, 16}),
    numberBox(),
    label("标签4", {392, 352, 80, 40}, "", {F::Song, 16}),
    linesBox("编辑框4", {32, 400, 288, 160}, "预览"),
    button("按钮3", {352, 456, 120, 48}, "预处理", true, "编辑框4"),
    frame("分组框1", {528, 8, 352, 584}, ""),
    creditLabel(),
    button("按钮4", {592, 144, 232, 96}, "开始整理", true, "日志框", {F::Hei, 20}),
    linesBox("日志框", {560, 256, 304, 304}, "日志", {F::Song, 14}),
};

constexpr std::array<std::string_view, 12> kExtensions{"jpg", "bmp", "gif", "png", "rar", "zip",
                                                       "doc", "xls", "ppt", "txt", "htm", "html"};

// The order of the workflow: step one, step two, step three, then the right half.
constexpr std::array<std::string_view, 11> kTabOrder{"编辑框1", "按钮1", "编辑框3", "列表框1",
                                                     "编辑框2", "按钮2", "编辑框5", "编辑框4",
                                                     "按钮3",   "按钮4", "日志框"};

// The frames lowest, so that no frame hides a unit that lies on it.
constexpr std::array<std::string_view, 20> kStackingOrder{
    "分组框2", "分组框3", "分组框4", "分组框1", "编辑框1", "按钮1", "标签1",
    "编辑框3", "列表框1", "编辑框2", "按钮2",   "标签2",   "标签3", "编辑框5",
    "标签4",   "编辑框4", "按钮3",   "标签5",   "按钮4",   "日志框"};

constexpr WindowDescription kMainWindow{"Brelquin",  893,       632,           kUnits,
                                        kExtensions, kTabOrder, kStackingOrder};

}  // namespace

const WindowDescription& mainWindowDescription() {
    return kMainWindow;
}

Size minimumClientSize(const WindowDescription& window) {
    Size size{0, 0};
    for (const UnitDescription& unit : window.units) {
        if (!unit.parent.empty()) continue;  // inside its parent, which is counted itself
        size.width = std::max(size.width, unit.geometry.left + unit.geometry.width);
        size.height = std::max(size.height, unit.geometry.top + unit.geometry.height);
    }
    return size;
}

const UnitDescription* findUnit(std::string_view name) {
    const auto found = std::ranges::find(kUnits, name, &UnitDescription::name);
    return found == kUnits.end() ? nullptr : &*found;
}

}  // namespace brelquin
