#include "frontends/win32/control_behaviour.h"

#include <string>

#include "core/number_input.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {
namespace {

// The control's own window procedure, kept on the control while a subclass handles its messages.
constexpr const wchar_t* kPreviousProc = L"BrelquinPreviousProc";

LRESULT callPrevious(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(control, kPreviousProc));
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

void subclass(HWND control, WNDPROC proc) {
    const LONG_PTR previous =
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    SetPropW(control, kPreviousProc, reinterpret_cast<HANDLE>(previous));
}

// The property goes with the window; the control's procedure stays in place for its last
// messages.
LRESULT unsubclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(RemovePropW(control, kPreviousProc));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

// Control characters (Backspace, Ctrl+V, Ctrl+A and the like) are editing, not typing.
bool isTyped(WPARAM character) {
    return character >= 0x20 && character != 0x7F;
}

LRESULT CALLBACK wholeNumberProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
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
        case WM_NCDESTROY:
            return unsubclass(edit, message, wParam, lParam);
    }
    return callPrevious(edit, message, wParam, lParam);
}

LRESULT CALLBACK dialogKeysProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE)
        return callPrevious(edit, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    if (message == WM_NCDESTROY) return unsubclass(edit, message, wParam, lParam);
    return callPrevious(edit, message, wParam, lParam);
}

LRESULT CALLBACK neverDefaultProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_SETSTYLE:
            if ((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                wParam = (wParam & ~WPARAM{BS_TYPEMASK}) | BS_PUSHBUTTON;
            break;
        // What the dialog manager asks before it clicks the focused button on Return.
        case WM_GETDLGCODE: {
            const LRESULT code = callPrevious(button, message, wParam, lParam);
            if (!(code & DLGC_DEFPUSHBUTTON)) return code;
            return (code & ~LRESULT{DLGC_DEFPUSHBUTTON}) | DLGC_UNDEFPUSHBUTTON;
        }
        case WM_NCDESTROY:
            return unsubclass(button, message, wParam, lParam);
    }
    return callPrevious(button, message, wParam, lParam);
}

LRESULT CALLBACK colourForwardingProc(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC)
        return SendMessageW(GetParent(groupBox), message, wParam, lParam);
    if (message == WM_NCDESTROY) return unsubclass(groupBox, message, wParam, lParam);
    return callPrevious(groupBox, message, wParam, lParam);
}

}  // namespace

void addWholeNumberInput(HWND edit) {
    subclass(edit, wholeNumberProc);
}

void passTabAndEscape(HWND edit) {
    subclass(edit, dialogKeysProc);
}

void refuseDefaultButton(HWND button) {
    subclass(button, neverDefaultProc);
}

void forwardColourRequests(HWND groupBox) {
    subclass(groupBox, colourForwardingProc);
}

}  // namespace brelquin
