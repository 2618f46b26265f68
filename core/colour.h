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

// What a unit's text lies on: fixed white (the boxes), or the system's button face, which is the
// window's own ground (labels, frames); buttons paint themselves.
enum class Background { None, White, ButtonFace };

// The contrast ratio of two colours as the web's contrast guidelines define it, from 1 (the same
// lightness) to 21 (black on white).
double contrastRatio(Colour a, Colour b);

// The window's button face, on which its labels and frames draw black, blue and red text: the
// system's own, unless black text does not read on it (a dark theme), then the classic one.
Colour windowButtonFace(Colour systemButtonFace);

// The system's colours that a unit's text may have to take instead of its own.
struct SystemColours {
    Colour buttonFace = kClassicButtonFace;  // COLOR_BTNFACE
    Colour buttonText = kBlack;              // COLOR_BTNTEXT
    Colour window = kWhite;                  // COLOR_WINDOW
    Colour windowText = kBlack;              // COLOR_WINDOWTEXT
    bool highContrast = false;               // a high-contrast theme is on
};

struct ColourPair {
    Colour text, background;
    bool operator==(const ColourPair&) const = default;
};

// What a unit paints with: its own text colour on its background, as long as that text stands out
// from the system's face behind it. In a high-contrast theme, and for a text colour that would not
// stand out, the system's own pair instead: button text on the button face, window text on the
// window colour for a white box.
ColourPair unitColours(Colour text, Background background, const SystemColours& system);

}  // namespace brelquin
