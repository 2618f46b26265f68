#include "frontends/win32/control_behaviour.h"

#include <string>

#include "core/number_input.h"
#include "frontends/win32/subclassing.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {
namespace {

// Control characters (Backspace, Ctrl+V, Ctrl+A and the like) are editing, not typing.
bool isTyped(WPARAM character) {
    return character >= 0x20 && character != 0x7F;
}

LRESULT wholeNumberInput(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    switch (message) {
        case WM_CHAR:
            if (isTyped(wParam) && !acceptedInNumberBox(static_cast<char32_t>(wParam))) return 0;
            break;
        case WM_KILLFOCUS: {
            const std::string shown = utf8(windowText(edit));
            const std::string rewritten = wholeNumberText(shown);
            if (rewritten != shown) SetWindowTextW(edit, wide(rewritten).c_str());
            break;
        }
    }
    return passOn(edit, message, wParam, lParam);
}

LRESULT tabAndEscapeToWindow(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    if (message == WM_GETDLGCODE)
        return passOn(edit, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    return passOn(edit, message, wParam, lParam);
}

LRESULT neverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    switch (message) {
        case BM_SETSTYLE:
            if ((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                wParam = (wParam & ~WPARAM{BS_TYPEMASK}) | BS_PUSHBUTTON;
            break;
        // What the dialog manager asks before it clicks the focused button on Return.
        case WM_GETDLGCODE: {
            const LRESULT code = passOn(button, message, wParam, lParam);
            if (!(code & DLGC_DEFPUSHBUTTON)) return code;
            return (code & ~LRESULT{DLGC_DEFPUSHBUTTON}) | DLGC_UNDEFPUSHBUTTON;
        }
    }
    return passOn(button, message, wParam, lParam);
}

LRESULT colourRequestsToParent(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    if (message == WM_CTLCOLORSTATIC)
        return SendMessageW(GetParent(groupBox), message, wParam, lParam);
    return passOn(groupBox, message, wParam, lParam);
}

}  // namespace

void addWholeNumberInput(HWND edit) {
    subclass(edit, wholeNumberInput);
}

void passTabAndEscape(HWND edit) {
    subclass(edit, tabAndEscapeToWindow);
}

void refuseDefaultButton(HWND button) {
    subclass(button, neverDefault);
}

void forwardColourRequests(HWND groupBox) {
    subclass(groupBox, colourRequestsToParent);
}

}  // namespace brelquin
