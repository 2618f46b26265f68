#pragma once
// Where the main window starts: centred on the work area, the part of the screen that task bars
// and panels leave free.

#include "core/window_description.h"

namespace brelquin {

struct Point {
    int x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The top-left corner of a window of that outer size centred on the work area:
// left = work left + (work width - width) / 2, top likewise, whole-number division. A window
// larger than the work area starts at its edge instead, so that the title bar, by which alone the
// window moves, stays on the screen.
Point centredOnWorkArea(const Rect& workArea, int width, int height);

}  // namespace brelquin
