/*
 * Passes calls on to the Qt widgets, with UTF-8 strings on the caller's side and QString on Qt's.
 */
#include "platform/unit_adapters.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brelquin {

std::string Label::caption() const { return label_->text().toStdString(); }

void Label::setCaption(std::string_view caption) {
    label_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // Does not wait for the event loop, so the caption shows even while the calling action runs
    // on.
    label_->repaint();
}

void Button::setDisabled(bool disabled) { button_->setDisabled(disabled); }

int ListBox::currentSelection() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

std::string ListBox::itemText(int index) const {
    // Null for an index outside the list, also for the -1 of currentSelection.
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text().toStdString() : std::string();
}

}  // namespace brelquin
