// The window's place at start: centred on the work area, never with its title bar off the screen.

#include <gtest/gtest.h>

#include "core/window_place.h"

namespace brelquin {
namespace {

// Half the spare width and height is added to the work area's origin: with the task bar on the
// left, 62 + (1218 - 893) / 2 = 62 + 162 = 224. An axis with no room to spare stays at the origin,
// so height 632 in 570 gives top 30.
TEST(CentredOnWorkArea, CentresTheOuterSizeWithWholeNumberDivision) {
    const struct {
        const char* setting;
        Rect work;
        int width, height;
        // On the left monitor -1920 + 513 gives -1407; halving after adding the origin would
        // truncate to -1406.
        Point expected;
    } cases[] = {
        {"the whole screen", {0, 0, 1280, 800}, 893, 632, {193, 84}},
        {"a task bar at the bottom", {0, 0, 1280, 760}, 893, 632, {193, 64}},
        {"a task bar at the top", {0, 40, 1280, 760}, 893, 632, {193, 104}},
        {"a task bar on the left", {62, 0, 1218, 800}, 893, 632, {224, 84}},
        {"odd remainders round down", {0, 0, 1024, 767}, 893, 632, {65, 67}},
        {"a second monitor left of the first", {-1920, 0, 1920, 1040}, 893, 632, {-1407, 204}},
        {"exactly the work area", {10, 20, 893, 632}, 893, 632, {10, 20}},
        {"taller than the work area", {0, 30, 1024, 570}, 893, 632, {65, 30}},
        {"wider than the work area", {-800, 0, 800, 600}, 893, 400, {-800, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOnWorkArea(c.work, c.width, c.height), c.expected) << c.setting;
}

}  // namespace
}  // namespace brelquin
