#include "frontends/win32/folder_dialog.h"

#include <shlobj.h>

#include "frontends/win32/wide_text.h"

namespace brelquin {

std::string chooseFolder(HWND owner, const std::string& title) {
    const std::wstring text = wide(title);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = text.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (item == nullptr) return {};
    // Long paths too, beyond MAX_PATH.
    std::wstring path(32768, L'\0');
    const bool found =
        SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    CoTaskMemFree(item);
    if (!found) return {};
    path.resize(path.find(L'\0'));
    return utf8(path);
}

}  // namespace brelquin
