#pragma once
// Labels, buttons and the list box as the actions see them.

#include <string>
#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;

namespace brelquin {

class Label {
public:
    explicit Label(QLabel* label) : label_(label) {}
    std::string caption() const;
    // Replaces the caption and repaints the label at once.
    void setCaption(std::string_view caption);
    QLabel* widget() const { return label_; }

private:
    QLabel* label_;
};

class Button {
public:
    explicit Button(QPushButton* button) : button_(button) {}
    // A disabled button is drawn greyed and takes neither clicks, nor Space, nor the focus.
    void setDisabled(bool disabled);
    QPushButton* widget() const { return button_; }

private:
    QPushButton* button_;
};

class ListBox {
public:
    explicit ListBox(QListWidget* list) : list_(list) {}
    // The 0-based index of the selected item, or -1.
    int currentSelection() const;
    // The item's text; empty for an index outside the items.
    std::string itemText(int index) const;
    QListWidget* widget() const { return list_; }

private:
    QListWidget* list_;
};

}  // namespace brelquin
