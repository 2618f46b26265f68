#pragma once
// A several-line, read-only edit box over an EDIT control.

#include <windows.h>

#include <string>

#include "core/units.h"
#include "frontends/win32/unit_paint.h"

namespace brelquin {

// It reads back exactly the text that was set (the control would turn bytes that are not UTF-8
// into U+FFFD), and appending hands the control only the new text.
class Win32LinesBox : public EditBox {
  public:
    Win32LinesBox(HWND box, UnitPaint& paint) : box_(box), paint_(paint) {}
    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    void append(std::string_view more) override;
    void setTextColour(Colour colour) override;

  private:
    HWND box_;
    UnitPaint& paint_;
    std::string text_;  // the text as set
};

}  // namespace brelquin
