#pragma once
// Labels, buttons and the list box over their Qt widgets.

#include "core/units.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace brelquin {

class QtLabel : public Label {
  public:
    explicit QtLabel(QLabel* label) : label_(label) {}
    std::string caption() const override;
    void setCaption(std::string_view caption) override;

  private:
    QLabel* label_;
};

class QtButton : public Button {
  public:
    explicit QtButton(QPushButton* button) : button_(button) {}
    void setDisabled(bool disabled) override;

  private:
    QPushButton* button_;
};

class QtListBox : public ListBox {
  public:
    explicit QtListBox(QListWidget* list) : list_(list) {}
    int currentSelection() const override;
    std::string itemText(int index) const override;

  private:
    QListWidget* list_;
};

}  // namespace brelquin
