#include "frontends/win32/win32_units.h"

#include "frontends/win32/wide_text.h"

namespace brelquin {

void Win32Label::setCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(label_, wide(caption).c_str());
    RedrawWindow(label_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32Button::setDisabled(bool disabled) {
    // A disabled window drops the focus to nobody, where the next key press would be lost; the
    // focus goes to the unit that starts nothing instead, never to the next button.
    if (disabled && GetFocus() == button_ && focusWhenDisabled_ != nullptr)
        SetFocus(focusWhenDisabled_);
    EnableWindow(button_, disabled ? FALSE : TRUE);
}

int Win32ListBox::currentSelection() const {
    const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

std::string Win32ListBox::itemText(int index) const {
    const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length == LB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(list_, LB_GETTEXT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR) return {};
    text.resize(static_cast<std::size_t>(copied));
    return utf8(text);
}

}  // namespace brelquin
