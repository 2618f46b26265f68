#pragma once
// Labels, buttons and the list box over their Qt widgets.

#include "core/units.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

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
    // `focusWhenDisabled` takes the focus when the button is disabled while it has it; without
    // one Qt would hand the focus on to the next unit in the Tab chain, which may be the button of
    // the next step.
    QtButton(QPushButton* button, QWidget* focusWhenDisabled)
        : button_(button), focusWhenDisabled_(focusWhenDisabled) {}
    void setDisabled(bool disabled) override;

  private:
    QPushButton* button_;
    QWidget* focusWhenDisabled_;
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
