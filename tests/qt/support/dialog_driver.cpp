/*
 * Plays the user's part for Qt's file dialogs and message boxes from inside their blocking event
 * loops, by polling timers. A scheduled file-dialog answer goes through three stages in Poll: wait
 * for an active modal dialog, run the answer on it once, then watch whether it closes. Answers are
 * closures over the single-action functions, which look up the dialog's child widgets by object
 * name and send them QTest events. Poll and caller share one outcome record, and the caller's
 * pointer decides how long the polling goes on. A wrong step is recorded as a non-fatal test
 * failure, so the dialog still gets closed.
 */
#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace brelquin::test {
namespace {

constexpr int kPollMs = 10;

QLineEdit* nameField(QFileDialog& dialog) {
    // The name is the one that Qt's widget dialog gives this child. A native dialog has no such
    // child; the result is then null, and callers must check it.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(field, nullptr) << "the file dialog has no name field (is it Qt's own dialog?)";
    return field;
}

QPushButton* standardButton(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // Null both when the button box is missing and when it holds no such button, so callers check
    // one pointer for either case.
    QPushButton* button = box ? box->button(which) : nullptr;
    EXPECT_NE(button, nullptr) << "the file dialog lacks the button " << which;
    return button;
}

// The view that the dialog shows: the detail tree or the plain list; both share one selection.
QAbstractItemView* shownView(QFileDialog& dialog) {
    const char* name = dialog.viewMode() == QFileDialog::Detail ? "treeView" : "listView";
    auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name));
    EXPECT_NE(view, nullptr) << "the file dialog has no " << name;
    return view;
}

// A user dismisses the completion list before pressing a key or a button meant for the dialog.
void dismissCompletions(QFileDialog& dialog) {
    QLineEdit* field = nameField(dialog);
    if (field && field->completer() && field->completer()->popup()->isVisible())
        field->completer()->popup()->hide();
}

// The polling of one scheduled answer.
struct Poll {
    FileDialogAnswer answer;
    std::chrono::milliseconds timeout;
    std::weak_ptr<FileDialogOutcome> outcome;  // the caller holds it; once dropped, polling ends
    // Has no parent: finish() frees it, and with it goes the closure that keeps this Poll alive.
    QTimer* timer = new QTimer;
    // Measures two waits in turn: from scheduling until the dialog is ready, then from the answer
    // until it is closed.
    QElapsedTimer clock;
    // Becomes null when the dialog is destroyed, so tick() can ask about a dialog that the opening
    // code has already dropped.
    QPointer<QFileDialog> dialog;
    bool answering = false;

    // Runs inside the timer's own timeout signal. Deleting the timer at once would destroy the
    // closure, and this Poll, while both are still in use; deleteLater() waits until control is
    // back in an event loop.
    void finish() {
        timer->stop();
        timer->deleteLater();
    }

    void tick() {
        if (answering) return;  // the answer itself may wait, and so run this timer again
        // Held for the whole tick, so the reference given to waitForDialog() stays valid even if
        // the caller drops its pointer while the answer runs.
        const std::shared_ptr<FileDialogOutcome> seen = outcome.lock();
        if (!seen) {
            finish();  // no longer wanted: never answer a later test's dialog
            return;
        }
        if (!seen->seen) {
            waitForDialog(*seen);
            return;
        }
        if (!dialog || !dialog->isVisible()) {
            // Set just on this path. The safety net below calls finish() after its own reject(),
            // so a dialog that it had to close keeps closed == false.
            seen->closed = true;
            finish();
        } else if (clock.elapsed() > timeout.count()) {
            ADD_FAILURE() << "the file dialog \"" << dialog->windowTitle().toStdString()
                          << "\" stayed open after its answer";
            // Qt's own warning above it ("file not found" and the like) goes first.
            for (QWidget* top = QApplication::activeModalWidget(); top && top != dialog;
                 top = QApplication::activeModalWidget())
                top->close();
            // Closing the warnings may have ended the dialog as well, hence the second check of
            // the pointer.
            if (dialog) dialog->reject();
            finish();
        }
    }

    void waitForDialog(FileDialogOutcome& seen) {
        auto* found = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!found || !found->isVisible()) {
            if (clock.elapsed() > timeout.count()) {
                ADD_FAILURE() << "no file dialog appeared";
                finish();
            }
            return;
        }
        // A user answers the dialog that has the focus; the dialog also treats its name field
        // differently when the field has the focus (it stops writing the list's selection there).
        if (!found->isActiveWindow()) {
            found->activateWindow();
            // Activation may take effect later, so look again on the next tick. Once the timeout
            // is over the failure is noted, but the answer still runs below: otherwise the dialog
            // would stay open and block the test.
            if (clock.elapsed() <= timeout.count()) return;
            ADD_FAILURE() << "the file dialog never became the active window";
        }
        seen.seen = true;
        dialog = found;
        // An answer that waits, as selectInList() does, runs the event loop and lets this timer
        // fire again. The flag makes those nested ticks return at once, so the answer is not
        // judged half done.
        answering = true;
        answer(*found);
        answering = false;
        // The time spent waiting does not count against closing: with a timeout of 10 s, a dialog
        // that came after 9 s still has the full 10 s from here.
        clock.restart();
        // Notes the closing now, while the dialog's exec() has not yet returned. Left to the next
        // timeout, it would be seen only if the test ran an event loop again, and `closed` could
        // still be false when the test reads it.
        tick();
    }
};

}  // namespace

std::shared_ptr<const FileDialogOutcome> answerNextFileDialog(FileDialogAnswer answer,
                                                              std::chrono::milliseconds timeout) {
    auto outcome = std::make_shared<FileDialogOutcome>();
    auto poll = std::make_shared<Poll>();
    // Stored weakly: the returned pointer is the one lasting owner, so dropping it is what ends
    // the polling.
    poll->outcome = outcome;
    poll->answer = std::move(answer);
    poll->timeout = timeout;
    poll->clock.start();
    poll->timer->setInterval(kPollMs);
    // The timer holds the poll; the poll deletes the timer when it is done.
    QObject::connect(poll->timer, &QTimer::timeout, [poll] { poll->tick(); });
    poll->timer->start();
    return outcome;
}

FileDialogAnswer chooseFolder(const QString& path) {
    // The path is copied into the closure, which runs long after this function has returned.
    return [path](QFileDialog& dialog) {
        typeIntoNameField(dialog, path);
        pressEnterInNameField(dialog);
    };
}

FileDialogAnswer chooseFiles(const QStringList& names) {
    return [names](QFileDialog& dialog) {
        typeIntoNameField(dialog, quotedNames(names));
        pressEnterInNameField(dialog);
    };
}

FileDialogAnswer pickInList(const QStringList& names) {
    return [names](QFileDialog& dialog) {
        selectInList(dialog, names);
        clickAcceptButton(dialog);
    };
}

FileDialogAnswer cancel() {
    return [](QFileDialog& dialog) { clickCancelButton(dialog); };
}

void typeIntoNameField(QFileDialog& dialog, const QString& text) {
    QLineEdit* field = nameField(dialog);
    if (!field) return;
    // The click also gives the field the focus, on which the dialog's handling of the typed text
    // depends.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        // For example "é" (U+00E9) goes in as a key click, while "文" (U+6587) has no Latin-1 form
        // and goes in as a commit.
        if (c.unicode() < 0x100) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
    EXPECT_EQ(field->text(), text) << "typing into the name field";
}

QString quotedNames(const QStringList& names) {
    // {"a b.jpg"} gives a b.jpg without quotes; {"a.jpg", "b.jpg"} gives "a.jpg" "b.jpg"; an empty
    // list gives an empty text.
    if (names.size() == 1) return names.front();
    QStringList quoted;
    for (const QString& name : names) quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

void pressEnterInNameField(QFileDialog& dialog) {
    dismissCompletions(dialog);
    if (QLineEdit* field = nameField(dialog)) QTest::keyClick(field, Qt::Key_Return);
}

void selectInList(QFileDialog& dialog, const QStringList& names) {
    QAbstractItemView* view = shownView(dialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;
    const QDir folder = dialog.directory();
    bool first = true;
    for (const QString& name : names) {
        // The view shows the model through the dialog's proxy, when it has one.
        QModelIndex index;
        auto shownIndex = [&] {
            const QModelIndex source = model->index(folder.absoluteFilePath(name));
            return dialog.proxyModel() ? dialog.proxyModel()->mapFromSource(source) : source;
        };
        // The dialog reads its folder in the background; wait until the name is shown.
        const bool shown = QTest::qWaitFor([&] {
            // Looked up anew on each try, as an index taken while the folder is still loading may
            // be invalid or out of date. The parent check makes sure that the row belongs to the
            // folder on show.
            index = shownIndex();
            return index.isValid() && index.parent() == view->rootIndex() &&
                   view->visualRect(index).isValid();
        });
        EXPECT_TRUE(shown) << "the dialog does not list " << name.toStdString();
        if (!shown) continue;
        // The click goes to a point in the viewport, so the row has to be scrolled into it first.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton,
                          first ? Qt::NoModifier : Qt::ControlModifier,
                          view->visualRect(index).center());
        // Cleared by the first click made, not by the first name: if "a" of {"a", "b"} is not
        // listed, "b" gets the plain click that replaces any earlier selection.
        first = false;
    }
}

void selectAllInList(QFileDialog& dialog) {
    if (QAbstractItemView* view = shownView(dialog)) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    }
}

QStringList shownNames(QFileDialog& dialog, int atLeast) {
    QAbstractItemView* view = shownView(dialog);
    if (!view) return {};
    QAbstractItemModel* model = view->model();
    // Read again after each wait: a proxy that filters anew (the dialog's own view, on a change
    // of file type) drops the indexes it gave out before.
    const bool loaded =
        QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= atLeast; });
    EXPECT_TRUE(loaded) << "the dialog lists fewer than " << atLeast << " names";
    const QModelIndex root = view->rootIndex();
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    // Makes the result independent of the order in which the view sorts its rows.
    names.sort();
    return names;
}

void clickAcceptButton(QFileDialog& dialog) {
    dismissCompletions(dialog);
    // The accept button has a different standard role in each mode, and asking the button box for
    // the other one would give null.
    const auto which = dialog.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                      : QDialogButtonBox::Save;
    if (QPushButton* button = standardButton(dialog, which))
        QTest::mouseClick(button, Qt::LeftButton);
}

void clickCancelButton(QFileDialog& dialog) {
    dismissCompletions(dialog);
    if (QPushButton* button = standardButton(dialog, QDialogButtonBox::Cancel))
        QTest::mouseClick(button, Qt::LeftButton);
}

std::shared_ptr<const SeenBox> answerNextMessageBox(std::function<void()> whileOpen,
                                                    std::chrono::milliseconds timeout) {
    auto seen = std::make_shared<SeenBox>();
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The closure shares ownership of the record, so this wait runs until a box comes or the
    // timeout passes, whether or not the caller keeps the result.
    QObject::connect(timer, &QTimer::timeout, [timer, seen, clock, timeout, whileOpen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (clock->elapsed() > timeout.count()) {
                ADD_FAILURE() << "no message box appeared";
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before `whileOpen` runs: should that enter an event loop, a further timeout
        // would answer the same box twice.
        timer->stop();
        timer->deleteLater();
        whileOpen();
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        seen->buttons = box->buttons().size();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (!ok) {
            ADD_FAILURE() << "the message box has no OK button";
            box->close();
            return;
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        // The box can still be read after the click, because its exec() returns only after this
        // handler has.
        seen->closed = !box->isVisible();
    });
    timer->start(10);
    return seen;
}

}  // namespace brelquin::test
