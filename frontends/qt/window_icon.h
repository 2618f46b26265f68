#pragma once
#include <QIcon>

namespace brelquin {

// The program's icon "DEFAULT_ICON" with its 128, 64, 48, 32 and 16 pixel images.
QIcon programIcon();

}  // namespace brelquin
