#pragma once
// The main window as data: every front end builds its window from this one description.

#include <optional>
#include <span>
#include <string_view>

#include "core/colour.h"

namespace brelquin {

enum class UnitKind { EditBox, Label, Button, ListBox, GroupBox };

// The named faces; Default is the system's default GUI font. HanGui is the GUI font of Chinese
// Windows, 宋体, or where that is missing the face the desktop uses for Chinese screen text.
enum class FontFace { Default, Song, Kai, Hei, HanGui };  // -, 宋体, 楷体_GB2312, 黑体, -

struct FontChoice {
    FontFace face = FontFace::Default;
    int pixelHeight = 0;  // the height of the characters themselves; 0 for the default font
};

// The default font where the system's default GUI font has no Han glyphs (a desktop under a
// non-Chinese locale), so that the units' Chinese texts do not fall back to whatever face the
// system finds: the GUI font of Chinese Windows at its size, 12 pixels (9 points at 96 DPI).
inline constexpr FontChoice kHanGuiFont{FontFace::HanGui, 12};

enum class Alignment { Left, Centre };

struct Rect {
    int left, top, width, height;
};

struct UnitDescription {
    std::string_view name;
    UnitKind kind;
    std::string_view parent;  // empty: the window itself
    Rect geometry;            // in the parent's client area
    std::string_view text;    // text, caption or frame title at start
    FontChoice font;
    std::optional<Colour> textColour;  // none: the kind's own (buttons)
    Background background;
    Alignment alignment = Alignment::Left;
    bool severalLines =
        false;  // edit boxes: several lines, read-only, vertical scroll bar, wrapping
    bool wholeNumber = false;  // edit boxes: whole-number input
    bool disabled = false;     // at start
    // What a screen reader announces for a box or list: its role, from the label beside it or the
    // frame's caption. Buttons, labels and frames are announced by their own text.
    std::string_view accessibleName = {};
    // Buttons: the unit that takes the focus when the button is disabled while it has the focus,
    // one that starts nothing (the box the action has just filled), so that a stray key press
    // never starts the next step.
    std::string_view focusWhenDisabled = {};
};

struct WindowDescription {
    std::string_view title;
    int outerWidth, outerHeight;                      // title bar and frame included
    std::span<const UnitDescription> units;           // in creation order
    std::span<const std::string_view> extensions;     // the items of 列表框1, in this order
    std::span<const std::string_view> tabOrder;       // the units that take the focus, in Tab order
    std::span<const std::string_view> stackingOrder;  // from the lowest up
};

const WindowDescription& mainWindowDescription();

struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

// The smallest client area that holds every unit of the window whole, whatever the frame around
// it takes of the outer size.
Size minimumClientSize(const WindowDescription& window);

// The unit of that name; nullptr when there is none.
const UnitDescription* findUnit(std::string_view name);

}  // namespace brelquin
