#include "frontends/qt/qt_units.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "frontends/qt/conversions.h"

namespace brelquin {

std::string QtLabel::caption() const {
    return label_->text().toStdString();
}

void QtLabel::setCaption(std::string_view caption) {
    label_->setText(fromUtf8(caption));
    label_->repaint();
}

void QtButton::setDisabled(bool disabled) {
    // The window's focus widget, not hasFocus(): while a dialog has just closed, the window may
    // not be active yet, and Qt moves the focus on all the same.
    if (disabled && focusWhenDisabled_ && button_->window()->focusWidget() == button_)
        focusWhenDisabled_->setFocus(Qt::OtherFocusReason);
    button_->setDisabled(disabled);
}

int QtListBox::currentSelection() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

std::string QtListBox::itemText(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text().toStdString() : std::string();
}

}  // namespace brelquin
