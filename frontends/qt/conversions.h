#pragma once
// Colours and texts between the program's values and Qt's.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string_view>

#include "core/colour.h"

namespace brelquin {

inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

inline Colour fromQColor(const QColor& c) {
    return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 |
           static_cast<Colour>(c.blue()) << 16;
}

// Sets the colour of one role of the widget's palette, e.g. Text for a box, WindowText for a label.
inline void setRoleColour(QWidget* w, QPalette::ColorRole role, Colour colour) {
    QPalette palette = w->palette();
    palette.setColor(role, toQColor(colour));
    w->setPalette(palette);
}

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace brelquin
