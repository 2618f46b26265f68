#pragma once
#include <QFont>

#include "core/window_description.h"

namespace brelquin {

// The face asked for by its Chinese name first, then by its Latin names, then by the free CJK
// fonts that Debian ships. `pixelHeight` is the height of the characters themselves.
QFont unitFont(FontFace face, int pixelHeight);

}  // namespace brelquin
