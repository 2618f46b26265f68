#pragma once
// Answers the system's own dialogs as a user would, from a helper thread while the code under
// test waits in the dialog's modal loop: find the dialog (by its caption or by a text that it
// shows), type into its fields, press its buttons.
//
//     EXPECT_TRUE(answerDialogOf([&] { click("按钮2"); },  // opens the dialog
//                                withCaption(L"请选择要整理的文件"),
//                                enterFileNames(L"\"a.jpg\" \"b.jpg\"")));
//
// A DialogAnswerer of its own answers the dialogs of another process (a child of the test).
//
// Safety net, so that a wrong answer fails the test instead of hanging it: a dialog still open a
// while after the answer (the dialog refused a name and shows its own box, say) is cancelled,
// with every other dialog of the process, and finished() is false.

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "frontends/win32/window_text.h"

namespace brelquin::test {

using DialogMatch = std::function<bool(HWND dialog)>;
using DialogAnswer = std::function<void(HWND dialog)>;

DialogMatch withCaption(std::wstring caption);
// A dialog that shows `text` in one of its static texts.
DialogMatch showing(std::wstring text);

class DialogAnswerer {
  public:
    // Waits for the next visible dialog of the process `processId` that `matches`.
    DialogAnswerer(DialogMatch matches, DialogAnswer answer,
                   DWORD processId = GetCurrentProcessId(), DWORD timeoutMs = 20000);
    ~DialogAnswerer();  // waits for the helper thread
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // The dialog appeared, was answered and closed by the answer.
    bool finished() const { return finished_; }
    bool seen() const { return seen_; }
    // Waits until the answer has been given or given up.
    void wait();

  private:
    void run(DialogMatch matches, DialogAnswer answer, DWORD processId, DWORD timeoutMs);
    std::atomic<bool> seen_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

// Runs `opens` (a click or a call that opens the dialog and returns once it is closed) while
// `answer` answers the dialog of this process that `matches`: true when the answer closed it.
bool answerDialogOf(const std::function<void()>& opens, DialogMatch matches, DialogAnswer answer,
                    DWORD timeoutMs = 20000);

// Ready-made answers. The folder's path typed into the folder picker, then OK.
DialogAnswer enterFolder(std::wstring path);
// The names typed into the open-file dialog's name field, then OK.
DialogAnswer enterFileNames(std::wstring names);
// The message box's text noted in `text`, then OK.
DialogAnswer noteMessageText(std::wstring& text);

// What a user types into the name field of the open-file dialog.
void setFileName(HWND dialog, const std::wstring& names);
// The folder picker's field for a folder name.
void setFolderName(HWND dialog, const std::wstring& path);
// As a click on the dialog's button of that identifier (IDOK, IDCANCEL).
void pressButton(HWND dialog, int id);
// The static texts of the dialog, one after the other, each followed by "\n".
std::wstring staticTexts(HWND dialog);
// The text of a message box.
std::wstring messageText(HWND box);
// A message box with an icon beside its text.
bool showsIcon(HWND box);
// The visible dialogs of the process.
std::vector<HWND> openDialogs(DWORD processId = GetCurrentProcessId());

}  // namespace brelquin::test
