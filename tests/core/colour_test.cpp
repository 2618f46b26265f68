// The window's button face: the system's where black text reads on it, else the classic one.

#include <gtest/gtest.h>

#include "core/colour.h"

namespace brelquin {
namespace {

TEST(WindowButtonFace, IsTheSystemsUnlessBlackTextWouldNotReadOnIt) {
    const struct {
        Colour system, expected;
    } cases[] = {
        {0xF0F0F0, 0xF0F0F0},            // Windows
        {0xC8D0D4, 0xC8D0D4},            // Windows 2000
        {0xEFEFEF, 0xEFEFEF},            // Qt's own light palette
        {0x757575, 0x757575},            // grey at 4.56 : 1 with black
        {0x747474, kClassicButtonFace},  // grey at 4.49 : 1
        {0x353535, kClassicButtonFace},  // a dark theme
        {0x000000, kClassicButtonFace},  // high contrast black
        {0xFF0000, kClassicButtonFace},  // pure blue: dark though one byte is full
        {0x00FFFF, 0x00FFFF},            // yellow
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowButtonFace(c.system), c.expected) << std::hex << c.system;
}

}  // namespace
}  // namespace brelquin
