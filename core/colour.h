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

}  // namespace brelquin
