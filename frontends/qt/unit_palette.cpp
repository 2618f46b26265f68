#include "frontends/qt/unit_palette.h"

#include <QWidget>

#include "core/window_description.h"
#include "frontends/qt/conversions.h"

namespace brelquin {

QPalette windowPalette(const QPalette& desktop) {
    const QColor desktopFace = desktop.color(QPalette::Active, QPalette::Button);
    const QColor face = toQColor(windowButtonFace(fromQColor(desktopFace)));
    if (face == desktopFace) return desktop;
    return QPalette(face);  // its 3D shades, texts and boxes derived from the face
}

void setUnitColours(QWidget* w, const UnitDescription& unit, const QPalette& window) {
    const bool box = unit.kind == UnitKind::EditBox || unit.kind == UnitKind::ListBox;
    QPalette palette = w->palette();
    if (unit.textColour)
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, toQColor(*unit.textColour));
    const QPalette::ColorRole background = box ? QPalette::Base : w->backgroundRole();
    switch (unit.background) {
        case Background::White:
            palette.setColor(background, toQColor(kWhite));
            break;
        case Background::ButtonFace:
            palette.setColor(background, window.color(QPalette::Active, QPalette::Button));
            break;
        case Background::None:
            break;
    }
    w->setPalette(palette);
}

}  // namespace brelquin
