#pragma once
#include <cstdint>

namespace brelquin {

// A colour value 0x00BBGGRR: blue, green and red one byte each; 0 is black.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kLightGrey = 0xC0C0C0;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;
// The button face of Windows since Vista, for desktops whose own one does not carry black text.
inline constexpr Colour kClassicButtonFace = 0xF0F0F0;

// The window's button face, on which its labels and frames draw black, blue and red text: the
// system's own, unless black text does not read on it (a dark theme), then the classic one.
Colour windowButtonFace(Colour systemButtonFace);

}  // namespace brelquin
