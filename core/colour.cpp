#include "core/colour.h"

#include <algorithm>
#include <cmath>

namespace brelquin {
namespace {

// Relative luminance as the web's contrast guidelines define it, from 0 (black) to 1 (white).
double luminance(Colour c) {
    auto linear = [](unsigned byte) {
        const double v = byte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c & 0xFF) + 0.7152 * linear((c >> 8) & 0xFF) +
           0.0722 * linear((c >> 16) & 0xFF);
}

// The guidelines' level for body text.
constexpr double kReadableContrast = 4.5;

// A text colour stands out at the guidelines' level; one that the window is drawn with at less on
// the classic face (the red credit line, 3.5 : 1 there) as long as it stands out no less than
// there.
bool standsOut(Colour text, Colour background) {
    const double wanted = std::min(kReadableContrast, contrastRatio(text, kClassicButtonFace));
    return contrastRatio(text, background) >= wanted;
}

}  // namespace

double contrastRatio(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour windowButtonFace(Colour systemButtonFace) {
    return contrastRatio(kBlack, systemButtonFace) >= kReadableContrast ? systemButtonFace
                                                                        : kClassicButtonFace;
}

ColourPair unitColours(Colour text, Background background, const SystemColours& system) {
    if (background == Background::White) {
        // A fixed pair, which stands out as it is drawn; a high-contrast theme asks for its own.
        if (system.highContrast) return {system.windowText, system.window};
        return {text, kWhite};
    }
    if (system.highContrast || !standsOut(text, system.buttonFace))
        return {system.buttonText, system.buttonFace};
    return {text, system.buttonFace};
}

}  // namespace brelquin
