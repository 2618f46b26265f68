#pragma once
#include <QFont>

#include "core/window_description.h"

namespace brelquin {

// The face asked for by its Chinese name first, then by its Latin names, then by the free CJK
// fonts that Debian ships. `pixelHeight` is the height of the characters themselves.
QFont unitFont(FontFace face, int pixelHeight);

// The font of the units that name none: the system's default GUI font when it has Han glyphs,
// otherwise the GUI font of Chinese Windows or its stand-in.
QFont defaultGuiFont(const QFont& system);

}  // namespace brelquin
