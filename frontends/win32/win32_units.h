#pragma once
// Labels, buttons and the list box over their Win32 controls.

#include <windows.h>

#include <string>

#include "core/units.h"

namespace brelquin {

class Win32Label : public Label {
  public:
    Win32Label(HWND label, std::string_view caption) : label_(label), caption_(caption) {}
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;

  private:
    HWND label_;
    std::string caption_;  // the caption last written, byte for byte
};

class Win32Button : public Button {
  public:
    explicit Win32Button(HWND button) : button_(button) {}
    void setDisabled(bool disabled) override;
    // The control that takes the focus when the button loses it by being disabled.
    void setFocusWhenDisabled(HWND control) { focusWhenDisabled_ = control; }

  private:
    HWND button_;
    HWND focusWhenDisabled_ = nullptr;
};

class Win32ListBox : public ListBox {
  public:
    explicit Win32ListBox(HWND list) : list_(list) {}
    int currentSelection() const override;
    std::string itemText(int index) const override;

  private:
    HWND list_;
};

}  // namespace brelquin
