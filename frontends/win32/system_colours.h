#pragma once
// The system's colours and its high-contrast setting, as the window's units paint by them.

#include "core/colour.h"

namespace brelquin {

// What the system answers now: GetSysColor and SPI_GETHIGHCONTRAST.
SystemColours currentSystemColours();

// Where the window asks; tests replace it to play a theme that the system they run on cannot.
inline SystemColours (*systemColourSource)() = currentSystemColours;

}  // namespace brelquin
