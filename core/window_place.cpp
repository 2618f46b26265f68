#include "core/window_place.h"

namespace brelquin {
namespace {

int centredStart(int start, int available, int size) {
    if (size > available) return start;
    return start + (available - size) / 2;
}

}  // namespace

Point centredOnWorkArea(const Rect& workArea, int width, int height) {
    return {centredStart(workArea.left, workArea.width, width),
            centredStart(workArea.top, workArea.height, height)};
}

}  // namespace brelquin
