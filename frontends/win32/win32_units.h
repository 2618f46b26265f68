#pragma once
// Labels, buttons and the list box over their Win32 controls.

#include <windows.h>

#include <string>

#include "core/units.h"

namespace brelquin {

class StaticLabel : public Label {
  public:
    StaticLabel(HWND label, std::string_view caption) : label_(label), caption_(caption) {}
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;

  private:
    HWND label_;
    std::string caption_;  // the caption last written, byte for byte
};

class PushButton : public Button {
  public:
    explicit PushButton(HWND button) : button_(button) {}
    void setDisabled(bool disabled) override;
    // The control that takes the focus when the button loses it by being disabled.
    void setFocusWhenDisabled(HWND control) { focusWhenDisabled_ = control; }

  private:
    HWND button_;
    HWND focusWhenDisabled_ = nullptr;
};

class ChoiceList : public ListBox {
  public:
    explicit ChoiceList(HWND list) : list_(list) {}
    int currentSelection() const override;
    std::string itemText(int index) const override;

  private:
    HWND list_;
};

}  // namespace brelquin
