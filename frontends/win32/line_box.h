#pragma once
// A one-line edit box over an EDIT control (the start-number box is one too).

#include <windows.h>

#include <string>

#include "core/units.h"
#include "frontends/win32/unit_paint.h"

namespace brelquin {

// It reads back what the control holds, the user's typing included.
class Win32LineBox : public EditBox {
  public:
    Win32LineBox(HWND box, UnitPaint& paint) : box_(box), paint_(paint) {}
    std::string text() const override;
    void setText(std::string_view text) override;
    void append(std::string_view more) override;
    void setTextColour(Colour colour) override;

  private:
    HWND box_;
    UnitPaint& paint_;
};

}  // namespace brelquin
