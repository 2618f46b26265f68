/*
 * Answers modal dialogs from a helper thread, because the thread that opens one is held inside it
 * until it closes. The helper polls the visible dialogs of a process until one satisfies the
 * DialogMatch, then runs the DialogAnswer on it and waits for it to close. seen_ records that a
 * match turned up, finished_ that it also closed after its answer. When either stage times out,
 * all open dialogs of the process are cancelled so that the opening call can return.
 */
#include "support/dialog_answerer.h"

#include <dlgs.h>

#include <chrono>
#include <utility>
#include <vector>

namespace brelquin::test {
namespace {

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectDialog(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // #32770 is the window class of standard Windows dialogs, message boxes included.
    if (owner == search.processId && IsWindowVisible(window) && classOf(window) == L"#32770")
        search.found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectStatic(HWND child, LPARAM lParam) {
    if (classOf(child) == L"Static" && IsWindowVisible(child))
        *reinterpret_cast<std::wstring*>(lParam) += windowText(child) + L"\n";
    return TRUE;
}

BOOL CALLBACK findIcon(HWND child, LPARAM lParam) {
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    // An icon-style static counts only when it really holds an icon.
    if (classOf(child) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0) {
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findEdit(HWND child, LPARAM lParam) {
    if (classOf(child) == L"Edit" && IsWindowVisible(child)) {
        *reinterpret_cast<HWND*>(lParam) = child;
        return FALSE;
    }
    return TRUE;
}

// The safety net: whatever is open is cancelled, the innermost first.
void cancelAll(DWORD processId) {
    // The list is taken afresh each round, as a cancelled dialog needs time to close and may give
    // way to another. Fifty rounds with 100 ms pauses bound this to roughly five seconds.
    for (int round = 0; round < 50 && !openDialogs(processId).empty(); ++round) {
        for (HWND open : openDialogs(processId)) pressButton(open, IDCANCEL);
        Sleep(100);
    }
}

}  // namespace

std::vector<HWND> openDialogs(DWORD processId) {
    Search search{processId, {}};
    EnumWindows(collectDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DialogMatch withCaption(std::wstring caption) {
    return [caption](HWND dialog) { return windowText(dialog) == caption; };
}

DialogMatch showing(std::wstring text) {
    // A substring is enough, so the text may be part of a longer message.
    return [text](HWND dialog) { return staticTexts(dialog).find(text) != std::wstring::npos; };
}

DialogAnswerer::DialogAnswerer(DialogMatch matches, DialogAnswer answer, DWORD processId,
                               DWORD timeoutMs)
    : thread_(&DialogAnswerer::run, this, std::move(matches), std::move(answer), processId,
              timeoutMs) {}

DialogAnswerer::~DialogAnswerer() {
    wait();
}

void DialogAnswerer::wait() {
    if (thread_.joinable()) thread_.join();
}

void DialogAnswerer::run(DialogMatch matches, DialogAnswer answer, DWORD processId,
                         DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    HWND dialog = nullptr;
    while (dialog == nullptr && GetTickCount64() < deadline) {
        // The loop has no break, so among several matches the last one enumerated is answered.
        for (HWND open : openDialogs(processId))
            if (matches(open)) dialog = open;
        if (dialog == nullptr) Sleep(20);
    }
    if (dialog == nullptr) {
        // Whatever came instead would keep the test waiting: it is cancelled.
        cancelAll(processId);
        return;
    }
    seen_ = true;
    Sleep(100);  // the dialog fills its lists and fields once it shows
    answer(dialog);
    const ULONGLONG closeBy = GetTickCount64() + 10000;
    while (IsWindow(dialog) && IsWindowVisible(dialog) && GetTickCount64() < closeBy) Sleep(20);
    // A dialog that is merely hidden counts as closed, just like a destroyed one.
    if (!IsWindow(dialog) || !IsWindowVisible(dialog)) {
        finished_ = true;
        return;
    }
    // The answer left the dialog open for ten seconds: finished_ stays unset although seen_ is
    // set.
    cancelAll(processId);
}

bool answerDialogOf(const std::function<void()>& opens, DialogMatch matches, DialogAnswer answer,
                    DWORD timeoutMs) {
    // The helper must be running before opens(), which does not return while its dialog is open.
    DialogAnswerer answerer(std::move(matches), std::move(answer), GetCurrentProcessId(),
                            timeoutMs);
    opens();
    // Joining the thread first makes sure that run() has settled finished_ before it is read.
    answerer.wait();
    return answerer.finished();
}

DialogAnswer enterFolder(std::wstring path) {
    return [path = std::move(path)](HWND dialog) {
        setFolderName(dialog, path);
        pressButton(dialog, IDOK);
    };
}

DialogAnswer enterFileNames(std::wstring names) {
    return [names = std::move(names)](HWND dialog) {
        setFileName(dialog, names);
        pressButton(dialog, IDOK);
    };
}

DialogAnswer noteMessageText(std::wstring& text) {
    // The string is held by reference and written on the helper thread, so it must outlive the
    // answer and be read only after the wait.
    return [&text](HWND box) {
        text = messageText(box);
        pressButton(box, IDOK);
    };
}

void setFileName(HWND dialog, const std::wstring& names) {
    // The Explorer-style dialog's name field is a combo box (cmb13); the older one's an edit.
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == nullptr) field = GetDlgItem(dialog, edt1);
    // Sent rather than posted, so the names are in the field before a following button press is
    // handled.
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
}

void setFolderName(HWND dialog, const std::wstring& path) {
    HWND field = nullptr;
    // findEdit stops at the first visible edit control, which is taken as the path field.
    EnumChildWindows(dialog, findEdit, reinterpret_cast<LPARAM>(&field));
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
}

void pressButton(HWND dialog, int id) {
    // Posted so that the helper does not get stuck in the command's handling, which may itself
    // open another dialog.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::wstring staticTexts(HWND dialog) {
    std::wstring texts;
    EnumChildWindows(dialog, collectStatic, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::wstring messageText(HWND box) {
    // The box's text is its one static with text; the icon has none.
    std::wstring longest;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM lParam) -> BOOL {
            auto& found = *reinterpret_cast<std::wstring*>(lParam);
            if (classOf(child) == L"Static") {
                const std::wstring text = windowText(child);
                if (text.size() > found.size()) found = text;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&longest));
    return longest;
}

bool showsIcon(HWND box) {
    bool icon = false;
    EnumChildWindows(box, findIcon, reinterpret_cast<LPARAM>(&icon));
    return icon;
}

}  // namespace brelquin::test
