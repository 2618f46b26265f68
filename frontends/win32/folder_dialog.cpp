#include "frontends/win32/folder_dialog.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "frontends/win32/com_handles.h"
#include "frontends/win32/subclassing.h"
#include "frontends/win32/typed_folder.h"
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

// What the picker shows and what was typed into it, as the OK button finds them.
struct PickerState {
    std::wstring shown;  // the folder selected in the tree; empty for one outside the file system
    std::wstring typed;  // the folder typed into the name field; empty for none
};

// The file system path of the item; empty for an item outside the file system.
std::wstring pathOf(PCIDLIST_ABSOLUTE item) {
    std::wstring path(32768, L'\0');  // long paths too, beyond MAX_PATH
    if (!SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT))
        return {};
    path.resize(path.find(L'\0'));
    return path;
}

// The folder that a path typed into the name field names, spelt as the file system has it;
// empty for anything else.
std::wstring typedFolder(HWND dialog, const std::wstring& shown) {
    HWND field = nullptr;
    EnumChildWindows(dialog, findEdit, reinterpret_cast<LPARAM>(&field));
    if (field == nullptr) return {};
    const std::wstring typed = typedFolderPath(windowText(field), shown);
    if (typed.empty()) return {};
    // From a root, so that only `.`, `..` and the separators are read here.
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
LRESULT readTypedFolderAtOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, void* data) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        auto* state = static_cast<PickerState*>(data);
        state->typed = typedFolder(dialog, state->shown);
    }
    return passOn(dialog, message, wParam, lParam);
}

int CALLBACK browseCallback(HWND dialog, UINT message, LPARAM item, LPARAM data) {
    auto* state = reinterpret_cast<PickerState*>(data);
    if (message == BFFM_INITIALIZED) subclass(dialog, readTypedFolderAtOk, state);
    if (message == BFFM_SELCHANGED)
        state->shown = pathOf(reinterpret_cast<PCIDLIST_ABSOLUTE>(item));
    return 0;
}

}  // namespace

std::string chooseFolder(HWND owner, const std::string& title) {
    const std::wstring text = wide(title);
    PickerState state;
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = text.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    info.lpfn = browseCallback;
    info.lParam = reinterpret_cast<LPARAM>(&state);
    const TaskMemory<ITEMIDLIST_ABSOLUTE> item(SHBrowseForFolderW(&info));
    if (item == nullptr) return {};
    if (!state.typed.empty()) return pathUtf8(state.typed);
    return pathUtf8(pathOf(item.get()));
}

}  // namespace brelquin
