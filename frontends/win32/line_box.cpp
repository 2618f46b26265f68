#include "frontends/win32/line_box.h"

#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {
namespace {

// Puts `more` after the control's last character without touching what it holds already.
void appendToControl(HWND box, std::string_view more) {
    if (more.empty()) return;
    const LPARAM end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
    const std::wstring text = wide(more);
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void repaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

}  // namespace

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
