#pragma once
// A list from which the user chooses one item: once an item is chosen, some item stays chosen.
// Qt's single-selection list would let Ctrl+click, Ctrl+Space or a click beside the items clear
// the choice; here they change nothing.

#include <QListWidget>

namespace brelquin {

class SingleChoiceList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

}  // namespace brelquin
