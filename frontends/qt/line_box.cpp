#include "frontends/qt/line_box.h"

#include <QLineEdit>

#include "frontends/qt/conversions.h"

namespace brelquin {

std::string LineBox::text() const {
    return box_->text().toStdString();
}

void LineBox::setText(std::string_view text) {
    box_->setText(fromUtf8(text));
}

void LineBox::append(std::string_view more) {
    box_->setText(box_->text() + fromUtf8(more));
}

void LineBox::setTextColour(Colour colour) {
    setRoleColour(box_, QPalette::Text, colour);
    box_->repaint();
}

}  // namespace brelquin
