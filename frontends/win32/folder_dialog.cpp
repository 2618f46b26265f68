#include "frontends/win32/folder_dialog.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "frontends/win32/com_handles.h"
#include "frontends/win32/subclassing.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {
namespace {

BOOL CALLBACK findEdit(HWND child, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// The folder that a full path typed into the name field names, spelt as the file system has it;
// empty for anything else.
std::wstring typedFolder(HWND dialog) {
    HWND field = nullptr;
    EnumChildWindows(dialog, findEdit, reinterpret_cast<LPARAM>(&field));
    if (field == nullptr) return {};
    const std::wstring typed = windowText(field);
    if (typed.empty() || PathIsRelativeW(typed.c_str())) return {};
    std::wstring full(32768, L'\0');
    const DWORD length =
        GetFullPathNameW(typed.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return {};
    full.resize(length);
    if (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return full;
}

// Some pickers take only the tree's selection and drop a path typed into the name field; the
// path typed is read at OK, so that it counts wherever the picker comes from.
LRESULT readTypedFolderAtOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, void* typed) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        *static_cast<std::wstring*>(typed) = typedFolder(dialog);
    return DefSubclassProc(dialog, message, wParam, lParam);
}

int CALLBACK browseCallback(HWND dialog, UINT message, LPARAM, LPARAM typed) {
    if (message == BFFM_INITIALIZED)
        subclass(dialog, readTypedFolderAtOk, reinterpret_cast<std::wstring*>(typed));
    return 0;
}

}  // namespace

std::string chooseFolder(HWND owner, const std::string& title) {
    const std::wstring text = wide(title);
    std::wstring typed;
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = text.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    info.lpfn = browseCallback;
    info.lParam = reinterpret_cast<LPARAM>(&typed);
    const TaskMemory<ITEMIDLIST_ABSOLUTE> item(SHBrowseForFolderW(&info));
    if (item == nullptr) return {};
    // Long paths too, beyond MAX_PATH.
    std::wstring path(32768, L'\0');
    const bool found = SHGetPathFromIDListEx(item.get(), path.data(),
                                             static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    if (!typed.empty()) return pathUtf8(typed);
    if (!found) return {};
    path.resize(path.find(L'\0'));
    return pathUtf8(path);
}

}  // namespace brelquin
