#include "frontends/win32/message_box.h"

#include <windows.h>

#include <vector>

#include "core/dialogs.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

BOOL CALLBACK disableEnabled(HWND window, LPARAM disabled) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
    }
    return TRUE;
}

// A box without owner, modal for the program: its windows take no input until it is closed.
// MB_TASKMODAL asks for that; not every implementation of it disables the windows, so they are
// disabled here too, and only those that were enabled get their input back. Disabling drops the
// focus, so the unit that had it, and its window, get it back afterwards.
void showModalBox(const std::wstring& text, const std::wstring& caption, UINT icon) {
    const HWND focus = GetFocus();
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), disableEnabled, reinterpret_cast<LPARAM>(&disabled));
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL | icon);
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (focus != nullptr && IsWindow(focus)) {
        SetActiveWindow(GetAncestor(focus, GA_ROOT));
        SetFocus(focus);
    }
}

}  // namespace

void showMessageBox(const std::string& text, const std::optional<std::string>& caption) {
    showModalBox(wide(text), wide(caption.value_or(kDefaultCaption)), 0);
}

void showErrorBox(const std::string& text) {
    showModalBox(wide(text), L"错误", MB_ICONERROR);
}

}  // namespace brelquin
