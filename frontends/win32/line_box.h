#pragma once
// The two kinds of edit box over EDIT controls.

#include <windows.h>

#include <string>

#include "core/units.h"
#include "frontends/win32/unit_paint.h"

namespace brelquin {

// A one-line box: it reads back what the control holds, the user's typing included.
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

// A several-line, read-only box. It reads back exactly the text that was set (the control would
// turn bytes that are not UTF-8 into U+FFFD), and appending hands the control only the new text.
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
