#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace brelquin {

// A colour value 0x00BBGGRR: blue, green and red one byte each; 0 is black.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kLightGrey = 0xC0C0C0;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;

inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Sets the colour of one role of the widget's palette, e.g. Text for a box, WindowText for a label.
inline void setRoleColour(QWidget* w, QPalette::ColorRole role, Colour colour) {
    QPalette palette = w->palette();
    palette.setColor(role, toQColor(colour));
    w->setPalette(palette);
}

}  // namespace brelquin
