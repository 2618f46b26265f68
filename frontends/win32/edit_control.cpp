#include "frontends/win32/edit_control.h"

#include <string>

#include "frontends/win32/wide_text.h"

namespace brelquin {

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

}  // namespace brelquin
