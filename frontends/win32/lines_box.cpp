#include "frontends/win32/lines_box.h"

#include "frontends/win32/edit_control.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {

void Win32LinesBox::setText(std::string_view text) {
    text_ = text;
    SetWindowTextW(box_, wide(text).c_str());
}

void Win32LinesBox::append(std::string_view more) {
    text_ += more;
    appendToControl(box_, more);
}

void Win32LinesBox::setTextColour(Colour colour) {
    paint_.text = colour;
    repaintNow(box_);
}

}  // namespace brelquin
