#pragma once
// Answers Qt's own (non-native) QFileDialog as a user would: typing into its file-name field,
// picking in its list, pressing Enter or clicking its buttons.
//
// The code under test opens its dialog with exec(), which blocks the test until the dialog is
// closed. So the answer is scheduled first and runs inside the dialog's own event loop:
//
//     auto answered = answerNextFileDialog(chooseFiles({"a.jpg", "b.jpg"}));
//     click("按钮2");                     // opens the dialog; returns once it is answered
//     EXPECT_TRUE(answered->closed);
//
// An answer may also look at the dialog before it acts (its title, directory, name filters):
//
//     answerNextFileDialog([&](QFileDialog& d) { title = d.windowTitle(); cancel()(d); });
//
// Safety nets, so that a wrong answer fails the test instead of hanging it: when no dialog shows up
// within the timeout, the polling stops with a test failure; when the dialog is still open a
// timeout after the answer (e.g. Qt refused a name and showed its own warning box), the warning is
// closed, the dialog is rejected and the test fails.

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

namespace brelquin::test {

using FileDialogAnswer = std::function<void(QFileDialog&)>;

// What became of one scheduled answer; read it after the code that opened the dialog returned.
struct FileDialogOutcome {
    bool seen = false;    // a modal QFileDialog appeared and the answer ran on it
    bool closed = false;  // it was closed by the answer (not by the safety net)
};

// Waits (polling every few milliseconds) for the next active modal QFileDialog that is shown, then
// runs `answer` on it once. Returns at once; schedule it before the call that opens the dialog, and
// keep the result until that call has returned: dropping it withdraws the answer, so that an answer
// whose dialog never came cannot answer a later test's dialog.
[[nodiscard]] std::shared_ptr<const FileDialogOutcome> answerNextFileDialog(
    FileDialogAnswer answer, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// What a message box showed when the answer closed it with its OK button.
struct SeenBox {
    bool closed = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
};

// Waits for the next modal QMessageBox, runs `whileOpen` (to note what the window shows meanwhile),
// notes what the box shows and presses its OK button. Returns at once, like answerNextFileDialog;
// a box that never comes fails the test after the timeout.
[[nodiscard]] std::shared_ptr<const SeenBox> answerNextMessageBox(
    std::function<void()> whileOpen = [] {},
    std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Ready-made answers.

// Types the folder's path into the name field and presses Enter (folder dialogs).
FileDialogAnswer chooseFolder(const QString& path);
// Types the names into the name field, one name plain and several each in double quotes, and
// presses Enter. Names may be relative to the dialog's folder or full paths.
FileDialogAnswer chooseFiles(const QStringList& names);
// Clicks the names in the dialog's list, the first plainly and the others with Ctrl held, in this
// order, then clicks the accept button.
FileDialogAnswer pickInList(const QStringList& names);
// Clicks the Cancel button.
FileDialogAnswer cancel();

// Single user actions on an open dialog, for answers of one's own.

// The name field, emptied and typed into key by key (characters beyond Latin-1 arrive as an input
// method's commits, as a Chinese input method delivers them).
void typeIntoNameField(QFileDialog& dialog, const QString& text);
// "a" for one name; "\"a\" \"b\"" for several: the form the name field takes for several files.
QString quotedNames(const QStringList& names);
void pressEnterInNameField(QFileDialog& dialog);
// Waits until the list shows the names, then clicks them as pickInList does.
void selectInList(QFileDialog& dialog, const QStringList& names);
// Ctrl+A in the dialog's list: every name that it lists is selected.
void selectAllInList(QFileDialog& dialog);
// The names that the dialog lists in its folder, sorted; waits until it lists at least `atLeast`.
QStringList shownNames(QFileDialog& dialog, int atLeast);
void clickAcceptButton(QFileDialog& dialog);
void clickCancelButton(QFileDialog& dialog);

}  // namespace brelquin::test
