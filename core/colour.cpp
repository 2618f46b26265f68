#include "core/colour.h"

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

}  // namespace

Colour windowButtonFace(Colour systemButtonFace) {
    // Black text reads on a face with a contrast of at least 4.5 : 1, the guidelines' level for
    // body text.
    const double contrastWithBlack = (luminance(systemButtonFace) + 0.05) / 0.05;
    return contrastWithBlack >= 4.5 ? systemButtonFace : kClassicButtonFace;
}

}  // namespace brelquin
