#include "frontends/win32/open_file_dialog.h"

#include <cderr.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "frontends/win32/file_filter.h"
#include "frontends/win32/message_box.h"
#include "frontends/win32/subclassing.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

// Enough for the names of a usual choice; a larger one grows the buffer before the dialog fills
// it.
constexpr std::size_t kStartCharacters = 32768;

struct Request {
    OPENFILENAMEW dialog{};
    std::wstring names;
};

// The dialog writes the folder once and then every name of the name field, so the field's text
// and the folder bound what it needs; the buffer grows to that before the dialog takes the names.
void fitBuffer(HWND dialog, Request& request) {
    const LRESULT typedNames = SendMessageW(dialog, CDM_GETSPEC, 0, 0);
    const LRESULT folder = SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
    if (typedNames < 0 || folder < 0) return;
    const std::size_t needed = static_cast<std::size_t>(typedNames + folder) + 2;
    if (needed <= request.names.size()) return;
    request.names.assign(needed * 2, L'\0');
    request.dialog.lpstrFile = request.names.data();
    request.dialog.nMaxFile = static_cast<DWORD>(request.names.size());
}

// The choice is confirmed by the OK button, by Enter in the name field or in the file list, or by
// a double-click, and not every one of them passes the OK button's command. So the buffer follows
// the choice as it is made: every change of the selection in the list, every edit of the name
// field and every change of folder, and the OK command once more. However the choice is then
// confirmed, the dialog finds room for all of it.
bool changesTheChoice(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const WORD id = LOWORD(wParam), code = HIWORD(wParam);
        return id == IDOK ||
               ((id == cmb13 || id == edt1) &&
                (code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == EN_CHANGE));
    }
    if (message == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        return code == CDN_SELCHANGE || code == CDN_FOLDERCHANGE;
    }
    return false;
}

LRESULT fitBufferToTheChoice(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                             void* request) {
    if (message == WM_COMMAND && changesTheChoice(message, wParam, lParam))
        fitBuffer(dialog, *static_cast<Request*>(request));
    return DefSubclassProc(dialog, message, wParam, lParam);
}

// The hook's own dialog is a child of the open-file dialog; through it the dialog's OK is seen
// before the dialog handles it, and its notifications of what the user selects.
UINT_PTR CALLBACK hookProc(HWND hook, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && changesTheChoice(message, wParam, lParam)) {
        // The structure that the notification points to is the one the dialog fills; should it
        // be a copy of the program's, it gets the grown buffer too.
        OPENFILENAMEW* shown = reinterpret_cast<OFNOTIFYW*>(lParam)->lpOFN;
        auto* request = shown ? reinterpret_cast<Request*>(shown->lCustData) : nullptr;
        if (request == nullptr) return 0;
        fitBuffer(GetParent(hook), *request);
        if (shown != &request->dialog) {
            shown->lpstrFile = request->dialog.lpstrFile;
            shown->nMaxFile = request->dialog.nMaxFile;
        }
        return 0;
    }
    if (message != WM_INITDIALOG) return 0;
    auto* request = reinterpret_cast<Request*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
    subclass(GetParent(hook), fitBufferToTheChoice, request);
    return 0;
}

// "folder\0name\0name\0\0" for several files, "path\0\0" for one.
std::vector<std::string> pathsOf(const std::wstring& names) {
    std::vector<std::wstring> parts;
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        parts.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> paths;
    if (parts.size() == 1) {
        paths.push_back(pathUtf8(parts.front()));
        return paths;
    }
    std::wstring folder = parts.empty() ? L"" : parts.front();
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    paths.reserve(parts.size());
    for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(pathUtf8(folder + parts[i]));
    return paths;
}

}  // namespace

std::vector<std::string> chooseFiles(HWND owner, const std::string& title,
                                     const std::string& filter, int filterIndex,
                                     const std::string& initialFolder) {
    const std::wstring titleText = wide(title);
    const std::wstring filterPairs = openFileFilter(filter);
    const std::wstring folder = wide(initialFolder);
    // The dialog copies its initial folder, with "\\*" added, into a buffer of MAX_PATH characters:
    // a longer folder overruns it (Wine ends the program there). Such a folder is not handed to
    // it; the user learns why, and the read ends as after a cancel.
    if (folder.size() + 2 >= MAX_PATH) {
        showMessageBox("文件夹的路径太长，文件对话框打不开它：\r\n" + initialFolder, std::nullopt);
        return {};
    }
    Request request;
    request.names.assign(kStartCharacters, L'\0');
    for (;;) {
        OPENFILENAMEW& dialog = request.dialog;
        dialog = OPENFILENAMEW{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = filterPairs.empty() ? nullptr : filterPairs.c_str();
        dialog.nFilterIndex = static_cast<DWORD>(std::max(filterIndex, 0)) + 1;
        dialog.lpstrFile = request.names.data();
        dialog.nMaxFile = static_cast<DWORD>(request.names.size());
        dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        dialog.lpstrTitle = titleText.c_str();
        dialog.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                       OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLESIZING;
        dialog.lpfnHook = hookProc;
        dialog.lCustData = reinterpret_cast<LPARAM>(&request);
        request.names[0] = L'\0';
        if (GetOpenFileNameW(&dialog)) return pathsOf(request.names);
        // Should the names still not have fitted, the dialog opens again with room for them.
        if (CommDlgExtendedError() != FNERR_BUFFERTOOSMALL) return {};
        const std::size_t asked = *reinterpret_cast<const WORD*>(request.names.data());
        request.names.assign(std::max(asked + 1, request.names.size() * 2), L'\0');
    }
}

}  // namespace brelquin
