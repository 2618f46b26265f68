#pragma once
// How a unit paints its text: the colour and the background that the window hands to the control
// when the control asks (WM_CTLCOLOR*).

#include "core/colour.h"
#include "core/window_description.h"

namespace brelquin {

struct UnitPaint {
    Colour text = kBlack;
    Background background = Background::ButtonFace;
};

}  // namespace brelquin
