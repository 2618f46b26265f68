#pragma once
// The window's units without a window: one plain unit per unit of the window description, with
// its text, caption, disabled flag and items at start, which the actions read and write.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units.h"

namespace brelquin::test {

class FakeEditBox : public EditBox {
  public:
    std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }
    void append(std::string_view more) override { text_ += more; }
    void setTextColour(Colour colour) override { colour_ = colour; }
    // The colour last set; none while the box has its colour at start.
    std::optional<Colour> textColour() const { return colour_; }

  private:
    std::string text_;
    std::optional<Colour> colour_;
};

class FakeLabel : public Label {
  public:
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = caption; }

  private:
    std::string caption_;
};

class FakeButton : public Button {
  public:
    void setDisabled(bool disabled) override { disabled_ = disabled; }
    bool disabled() const { return disabled_; }

  private:
    bool disabled_ = false;
};

class FakeListBox : public ListBox {
  public:
    explicit FakeListBox(std::vector<std::string> items) : items_(std::move(items)) {}
    int currentSelection() const override { return selection_; }
    std::string itemText(int index) const override;
    // The user's choice of an item (-1: none); false when it was already selected.
    bool select(int index);
    int itemCount() const { return static_cast<int>(items_.size()); }

  private:
    std::vector<std::string> items_;
    int selection_ = -1;
};

class FakeUnits {
  public:
    FakeUnits();  // as the window description has them at start
    FakeUnits(const FakeUnits&) = delete;
    FakeUnits& operator=(const FakeUnits&) = delete;

    Units& units() { return *units_; }
    FakeEditBox& editBox(std::string_view name) const { return *editBoxes_.at(name); }
    FakeLabel& label(std::string_view name) const { return *labels_.at(name); }
    FakeButton& button(std::string_view name) const { return *buttons_.at(name); }
    FakeListBox& listBox(std::string_view name) const { return *listBoxes_.at(name); }

  private:
    std::map<std::string_view, std::unique_ptr<FakeEditBox>> editBoxes_;
    std::map<std::string_view, std::unique_ptr<FakeLabel>> labels_;
    std::map<std::string_view, std::unique_ptr<FakeButton>> buttons_;
    std::map<std::string_view, std::unique_ptr<FakeListBox>> listBoxes_;
    std::unique_ptr<Units> units_;
};

}  // namespace brelquin::test
