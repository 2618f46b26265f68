#include "frontends/win32/folder_dialog.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "frontends/win32/com_handles.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"

namespace brelquin {
namespace {

constexpr const wchar_t* kTyped = L"BrelquinTypedFolder";
constexpr const wchar_t* kPreviousProc = L"BrelquinPreviousProc";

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
LRESULT CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(dialog, kPreviousProc));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        if (auto* typed = static_cast<std::wstring*>(GetPropW(dialog, kTyped)))
            *typed = typedFolder(dialog);
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(dialog, kTyped);
        RemovePropW(dialog, kPreviousProc);
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    return CallWindowProcW(previous, dialog, message, wParam, lParam);
}

int CALLBACK browseCallback(HWND dialog, UINT message, LPARAM, LPARAM typed) {
    if (message == BFFM_INITIALIZED) {
        SetPropW(dialog, kTyped, reinterpret_cast<HANDLE>(typed));
        const LONG_PTR previous =
            SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialogProc));
        SetPropW(dialog, kPreviousProc, reinterpret_cast<HANDLE>(previous));
    }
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
