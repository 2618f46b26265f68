#pragma once
// The window's colours, set in full so that they do not depend on the desktop's theme.

#include <QPalette>

class QWidget;

namespace brelquin {

struct UnitDescription;

// The desktop's palette where black text reads on its button face; otherwise (a dark theme) a
// light palette built on the classic button face, whose buttons then carry black captions too.
QPalette windowPalette(const QPalette& desktop);

// The unit's text colour and background as its description gives them: white boxes, button-face
// labels and frames (the face of `window`'s palette). Buttons keep the window's colours.
void setUnitColours(QWidget* w, const UnitDescription& unit, const QPalette& window);

}  // namespace brelquin
