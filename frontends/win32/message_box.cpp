#include "frontends/win32/message_box.h"

#include <windows.h>

#include <iterator>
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

BOOL CALLBACK disableWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window)) EnableWindow(window, FALSE);
    return TRUE;
}

void showErrorBox(std::string_view text) {
    // Nothing here takes memory of the program's own: the stop may come from memory running out.
    // The stop's texts are far shorter than this.
    static wchar_t shown[2048];
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           shown, static_cast<int>(std::size(shown)) - 1);
    shown[length > 0 ? length : 0] = L'\0';
    // Modal for the program: its windows take no input until the box is closed, and the process
    // ends then, so they are never enabled again.
    EnumThreadWindows(GetCurrentThreadId(), disableWindow, 0);
    MessageBoxW(nullptr, shown, L"错误", MB_OK | MB_TASKMODAL | MB_ICONERROR);
}

}  // namespace brelquin
