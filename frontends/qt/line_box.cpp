/*
 * Adapts a borrowed QLineEdit to the edit-box interface, converting between UTF-8 and QString; a
 * colour change is repainted at once, without waiting for the event loop.
 */
#include "frontends/qt/line_box.h"

#include <QLineEdit>

#include "frontends/qt/conversions.h"

namespace brelquin {

std::string QtLineBox::text() const {
    return box_->text().toStdString();
}

void QtLineBox::setText(std::string_view text) {
    box_->setText(fromUtf8(text));
}

void QtLineBox::append(std::string_view more) {
    box_->setText(box_->text() + fromUtf8(more));
}

void QtLineBox::setTextColour(Colour colour) {
    setRoleColour(box_, QPalette::Text, colour);
    box_->repaint();
}

}  // namespace brelquin
