#include "frontends/win32/line_box.h"

#include "frontends/win32/edit_control.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {

std::string Win32LineBox::text() const {
    return utf8(windowText(box_));
}

void Win32LineBox::setText(std::string_view text) {
    SetWindowTextW(box_, wide(text).c_str());
}

void Win32LineBox::append(std::string_view more) {
    appendToControl(box_, more);
}

void Win32LineBox::setTextColour(Colour colour) {
    paint_.text = colour;
    repaintNow(box_);
}

}  // namespace brelquin
