// The window with Qt's own file dialogs, answered as a user answers them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_dialogs.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// What a file dialog showed while it was open.
struct Seen {
    std::string title, directory, fileType;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool applicationModal = false, ownedByWindow = false, nameFieldShown = false;
    std::vector<std::string> names;  // listed in its folder, sorted
};

class RealDialogsTest : public RealDialogsWindowTest {
  protected:
    QString path(const QString& name) const {
        return QString::fromStdString(temp.utf8Path(utf8(name)));
    }
    void makeFile(const QString& name) { temp.makeFile(utf8(name)); }
    void makeFolder(const QString& name) { temp.makeFolder(utf8(name)); }

    // Notes what the dialog shows (waiting until it lists at least `listed` names), then answers.
    FileDialogAnswer noting(Seen& seen, int listed, FileDialogAnswer answer) {
        return [this, &seen, listed, answer](QFileDialog& dialog) {
            seen.title = utf8(dialog.windowTitle());
            seen.directory = utf8(dialog.directory().absolutePath());
            seen.mode = dialog.fileMode();
            seen.applicationModal = dialog.windowModality() == Qt::ApplicationModal &&
                                    QApplication::activeModalWidget() == &dialog;
            seen.ownedByWindow = dialog.parentWidget() == window.get();
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            seen.nameFieldShown = field && field->isVisible();
            if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                seen.fileType = utf8(types->currentText());
            if (listed > 0) seen.names = utf8(shownNames(dialog, listed));
            answer(dialog);
        };
    }

    // Opens the folder dialog from 按钮1 and answers it.
    void choose(FileDialogAnswer answer) {
        auto outcome = answerNextFileDialog(std::move(answer));
        click("按钮1");
        EXPECT_TRUE(outcome->closed);
    }
    // Types the extension, opens the open-file dialog from 按钮2 and answers it.
    void read(const char* extension, FileDialogAnswer answer) {
        units().编辑框3.setText(extension);
        auto outcome = answerNextFileDialog(std::move(answer));
        click("按钮2");
        EXPECT_TRUE(outcome->closed);
    }

    TempFolder temp;
    const QString folder = QString::fromStdString(temp.utf8Path());
};

TEST_F(RealDialogsTest, TheFolderDialogListsFoldersOnlyAndGivesTheTypedFolderInFull) {
    makeFolder(QStringLiteral("相片"));
    makeFolder(QStringLiteral("旧的"));
    makeFile(QStringLiteral("a.jpg"));
    Seen seen;
    choose(noting(seen, 0, [&](QFileDialog& dialog) {
        dialog.setDirectory(folder);  // the user goes to the temporary folder first
        seen.names = utf8(shownNames(dialog, 2));
        chooseFolder(path(QStringLiteral("相片")))(dialog);
    }));

    EXPECT_EQ(seen.title, "请选择要整理的文件夹");
    EXPECT_EQ(seen.mode, QFileDialog::Directory);
    EXPECT_TRUE(seen.applicationModal);
    EXPECT_TRUE(seen.ownedByWindow);
    EXPECT_TRUE(seen.nameFieldShown);
    EXPECT_EQ(seen.names, (std::vector<std::string>{"旧的", "相片"}));
    EXPECT_EQ(state.folderText, utf8(path(QStringLiteral("相片"))));
    EXPECT_EQ(units().编辑框1.text(), utf8(path(QStringLiteral("相片"))));
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("按钮2"))->isEnabled());
}

TEST_F(RealDialogsTest, AFolderPickedInTheListIsChosenToo) {
    makeFolder(QStringLiteral("子文件夹"));
    choose([&](QFileDialog& dialog) {
        dialog.setDirectory(folder);
        pickInList({QStringLiteral("子文件夹")})(dialog);
    });
    EXPECT_EQ(state.folderText, utf8(path(QStringLiteral("子文件夹"))));
}

TEST_F(RealDialogsTest, ACancelledFolderDialogLeavesNoFolderAndTheReadSaysSo) {
    choose(cancel());
    EXPECT_EQ(state.folderText, "");
    EXPECT_EQ(units().编辑框1.text(), "");

    auto box = answerNextMessageBox();
    click("按钮2");
    ASSERT_TRUE(box->closed);
    EXPECT_EQ(utf8(box->title), "信息：");
    EXPECT_EQ(utf8(box->text), "未选择文件夹");
}

class RealOpenFileDialog : public RealDialogsTest {
  protected:
    void SetUp() override {
        RealDialogsTest::SetUp();
        for (const char* name : {"a.jpg", "B.JPG", "相片3.jpg", "说明.txt"})
            makeFile(QString::fromUtf8(name));
        choose(chooseFolder(folder));
        ASSERT_EQ(state.folderText, utf8(folder));
    }

    // The files that the dialog's list shows, in its order, folders left out.
    static QStringList listedFiles(QFileDialog& dialog) {
        auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* files = dialog.findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (!files->isDir(dialog.proxyModel() ? dialog.proxyModel()->mapToSource(index)
                                                  : index))
                names << index.data().toString();
        }
        return names;
    }
    // Waits until the list shows these files in this order: the model sorts its rows a moment
    // after they arrive, and the user acts on the sorted list.
    static ::testing::AssertionResult listsInOrder(QFileDialog& dialog, const QStringList& files) {
        if (QTest::qWaitFor([&] { return listedFiles(dialog) == files; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the list shows " << listedFiles(dialog).join(QStringLiteral(", ")).toStdString();
    }
};

TEST_F(RealOpenFileDialog, StartsInTheFolderListsTheExtensionAndGivesTypedNamesInOrder) {
    Seen seen;
    read("jpg", noting(seen, 3,
                       chooseFiles({QStringLiteral("相片3.jpg"), QStringLiteral("a.jpg"),
                                    QStringLiteral("B.JPG")})));

    EXPECT_EQ(seen.title, "请选择要整理的文件");
    EXPECT_EQ(seen.directory, utf8(folder));
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFiles);
    EXPECT_TRUE(seen.applicationModal);
    EXPECT_EQ(seen.fileType, "jpg文件");
    EXPECT_EQ(seen.names, (std::vector<std::string>{"B.JPG", "a.jpg", "相片3.jpg"}));
    const std::vector<std::string> expected = {utf8(path(QStringLiteral("相片3.jpg"))),
                                               utf8(path(QStringLiteral("a.jpg"))),
                                               utf8(path(QStringLiteral("B.JPG")))};
    EXPECT_EQ(entries(state.currentFiles), expected);
    EXPECT_EQ(units().标签2.caption(), "3个文件");
    EXPECT_EQ(units().编辑框2.text(),
              expected[0] + "\r\n" + expected[1] + "\r\n" + expected[2] + "\r\n");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
}

TEST_F(RealOpenFileDialog, FilesPickedInTheListOneByOneWithCtrlInTheDialogsOrder) {
    QStringList selected;
    read("jpg", [&](QFileDialog& dialog) {
        selectInList(dialog, {QStringLiteral("相片3.jpg"), QStringLiteral("B.JPG")});
        selected = dialog.selectedFiles();
        clickAcceptButton(dialog);
    });
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(entries(state.currentFiles), utf8(selected));
    std::vector<std::string> sorted = entries(state.currentFiles);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{utf8(path(QStringLiteral("B.JPG"))),
                                                utf8(path(QStringLiteral("相片3.jpg")))}));
    EXPECT_EQ(units().标签2.caption(), "2个文件");
}

// The open-file dialog starts listing the folder as soon as it is chosen: it shows the folder as
// it is at the read, and the folder chosen last.
TEST_F(RealOpenFileDialog, ListsTheFolderChosenLastAsItIsAtTheRead) {
    const QString added = QStringLiteral("新.jpg"), other = QStringLiteral("另一个");
    const struct {
        const char* what;
        std::function<void()> afterChoice;
        QString shownFolder;
        QStringList listed;  // sorted
    } cases[] = {
        {"a file added and one removed after the choice",
         [&] {
             makeFile(added);
             QFile::remove(path(QStringLiteral("a.jpg")));
         },
         folder,
         {QStringLiteral("B.JPG"), added, QStringLiteral("相片3.jpg")}},
        {"another folder chosen",
         [&] {
             makeFolder(other);
             makeFile(other + QStringLiteral("/x.jpg"));
             choose(chooseFolder(path(other)));
         },
         path(other),
         {QStringLiteral("x.jpg")}},
    };
    for (const auto& c : cases) {
        c.afterChoice();
        QString shownFolder;
        QStringList listed;
        read("jpg", [&](QFileDialog& dialog) {
            shownFolder = dialog.directory().absolutePath();
            (void)QTest::qWaitFor([&] {  // what it lists then is checked below
                listed = listedFiles(dialog);
                listed.sort();
                return listed == c.listed;
            });
            cancel()(dialog);
        });
        EXPECT_EQ(utf8(shownFolder), utf8(c.shownFolder)) << c.what;
        EXPECT_EQ(utf8(listed), utf8(c.listed)) << c.what;
    }
}

// As in Qt's dialog: a folder among the picks in the list is opened instead of taken, and the
// files picked there next are the choice.
TEST_F(RealOpenFileDialog, AFolderPickedInTheListWithFilesOpensAndTheNextPicksAreTaken) {
    makeFolder(QStringLiteral("子文件夹"));
    makeFile(QStringLiteral("子文件夹/c.jpg"));
    QString opened;
    read("jpg", [&](QFileDialog& dialog) {
        selectInList(dialog, {QStringLiteral("a.jpg"), QStringLiteral("子文件夹")});
        clickAcceptButton(dialog);
        opened = dialog.directory().absolutePath();
        selectInList(dialog, {QStringLiteral("c.jpg")});
        clickAcceptButton(dialog);
    });
    EXPECT_EQ(utf8(opened), utf8(path(QStringLiteral("子文件夹"))));
    EXPECT_EQ(entries(state.currentFiles),
              std::vector<std::string>{utf8(path(QStringLiteral("子文件夹/c.jpg")))});
}

TEST_F(RealOpenFileDialog, ANameWithoutTheExtensionTypedByTheUserIsTakenToo) {
    read("jpg", chooseFiles({QStringLiteral("说明.txt")}));
    EXPECT_EQ(entries(state.currentFiles),
              std::vector<std::string>{utf8(path(QStringLiteral("说明.txt")))});
}

// Qt keeps only the typed names that its list shows and selects; every typed name that exists is
// the user's choice, whatever the file type lists.
TEST_F(RealOpenFileDialog, EveryTypedNameComesBackInTheTypedOrderWhateverTheFileTypeLists) {
    const struct {
        QStringList typed;
    } cases[] = {
        {{QStringLiteral("a.jpg"), QStringLiteral("说明.txt")}},
        {{QStringLiteral("说明.txt"), QStringLiteral("a.jpg")}},
        {{QStringLiteral("相片3.jpg"), QStringLiteral("说明.txt"), QStringLiteral("B.JPG")}},
        // A full path, and one in a folder below, go in as they are.
        {{path(QStringLiteral("说明.txt")), QStringLiteral("下一层/c.txt")}},
    };
    makeFolder(QStringLiteral("下一层"));
    makeFile(QStringLiteral("下一层/c.txt"));
    for (const auto& c : cases) {
        choose(chooseFolder(folder));
        read("jpg", chooseFiles(c.typed));
        std::vector<std::string> expected;
        for (const QString& name : c.typed)
            expected.push_back(utf8(name.startsWith('/') ? name : path(name)));
        EXPECT_EQ(entries(state.currentFiles), expected) << utf8(quotedNames(c.typed));
    }
}

// A dictation tool or screen reader puts the names into the field through the accessibility
// interface (AT-SPI's SetTextContents becomes a replaceText() of the whole text), without a key;
// the user then clicks Open, or presses Enter there. Those names are the user's choice as typed
// ones are, also the one that the file type does not list.
TEST_F(RealOpenFileDialog, NamesPutIntoTheFieldThroughAccessibilityCountAsTyped) {
    const QStringList names = {QStringLiteral("说明.txt"), QStringLiteral("a.jpg")};
    for (const bool enter : {false, true}) {
        choose(chooseFolder(folder));
        read("jpg", [&](QFileDialog& dialog) {
            ASSERT_EQ(shownNames(dialog, 3).size(), 3);
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            ASSERT_TRUE(accessible && accessible->editableTextInterface() &&
                        accessible->textInterface());
            accessible->editableTextInterface()->replaceText(
                0, accessible->textInterface()->characterCount(), quotedNames(names));
            EXPECT_EQ(field->text(), quotedNames(names));
            if (enter) {
                pressEnterInNameField(dialog);
            } else {
                clickAcceptButton(dialog);
            }
            if (dialog.isVisible()) cancel()(dialog);
        });
        EXPECT_EQ(entries(state.currentFiles),
                  (std::vector<std::string>{utf8(path(names[0])), utf8(path(names[1]))}))
            << (enter ? "Enter" : "Open");
    }
}

// The empty extension: the files without one are listed, and one picked there is read.
TEST_F(RealOpenFileDialog, AFileWithoutAnExtensionIsPickedForTheEmptyExtension) {
    makeFile(QStringLiteral("说明书"));
    makeFile(QStringLiteral("README"));
    Seen seen;
    read("", noting(seen, 2, pickInList({QStringLiteral("说明书"), QStringLiteral("README")})));
    EXPECT_EQ(seen.names, (std::vector<std::string>{"README", "说明书"}));
    EXPECT_EQ(seen.fileType, "文件");
    EXPECT_EQ(entries(state.currentFiles),
              (std::vector<std::string>{utf8(path(QStringLiteral("说明书"))),
                                        utf8(path(QStringLiteral("README")))}));
}

// A missing name among typed ones is refused with Qt's own warning; the dialog stays open.
TEST_F(RealOpenFileDialog, ATypedNameThatDoesNotExistIsRefusedWithAWarning) {
    for (const QStringList& typed :
         {QStringList{QStringLiteral("a.jpg"), QStringLiteral("gone.jpg")},
          QStringList{QStringLiteral("gone.txt"), QStringLiteral("说明.txt")}}) {
        choose(chooseFolder(folder));
        QString warning;
        bool openAfterWarning = false;
        read("jpg", [&](QFileDialog& dialog) {
            QTimer closeWarning;
            QObject::connect(&closeWarning, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    warning = box->text();
                    box->close();
                }
            });
            closeWarning.start(10);
            typeIntoNameField(dialog, quotedNames(typed));
            pressEnterInNameField(dialog);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !warning.isEmpty(); }, 2000));
            openAfterWarning = dialog.isVisible();
            cancel()(dialog);
        });
        EXPECT_TRUE(warning.contains(QStringLiteral("gone."))) << utf8(warning);
        EXPECT_TRUE(openAfterWarning);
        EXPECT_EQ(entryCount(state.currentFiles), 0);
    }
}

// Qt refuses a missing name either by keeping its Open button disabled or, when it has not read
// the folder yet, by a warning box; either way the dialog never returns the name.
TEST_F(RealOpenFileDialog, RefusesANameThatDoesNotExist) {
    read("jpg", [&](QFileDialog& dialog) {
        QTimer closeWarnings;
        QObject::connect(&closeWarnings, &QTimer::timeout, [&] {
            if (auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                warning->close();
        });
        closeWarnings.start(10);
        typeIntoNameField(dialog,
                          quotedNames({QStringLiteral("a.jpg"), QStringLiteral("gone.jpg")}));
        clickAcceptButton(dialog);
        pressEnterInNameField(dialog);
        if (dialog.isVisible()) cancel()(dialog);
    });
    // Under load Qt may rewrite the name field from its list once it has read the folder; the
    // dialog may then return the existing file, but never the missing one.
    for (long long i = 1; i <= entryCount(state.currentFiles); ++i) {
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(state.currentFiles.entry(i))))
            << state.currentFiles.entry(i);
    }
}

// The dialog's own bookkeeping between its list, its name field and its Open button, as a user
// sees it: a selection writes the picked files (never a folder) into the field; typed names that
// the list shows are selected there, and those no longer typed are not; Open is usable only for
// names that the dialog lists.
TEST_F(RealOpenFileDialog, TheListTheNameFieldAndTheOpenButtonFollowEachOther) {
    makeFolder(QStringLiteral("子文件夹"));
    struct Step {
        QString field;
        QStringList selected;
        bool openUsable;
    };
    std::vector<Step> steps;
    read("jpg", [&](QFileDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* open = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                         ->button(QDialogButtonBox::Open);
        ASSERT_TRUE(field && view && open);
        auto note = [&] {
            QStringList names;
            for (const QModelIndex& row : view->selectionModel()->selectedRows())
                names << row.data().toString();
            names.sort();
            steps.push_back({field->text(), names, open->isEnabled()});
        };
        ASSERT_EQ(shownNames(dialog, 4).size(), 4);
        ASSERT_TRUE(listsInOrder(dialog, {QStringLiteral("a.jpg"), QStringLiteral("B.JPG"),
                                          QStringLiteral("相片3.jpg")}));
        selectAllInList(dialog);
        note();
        typeIntoNameField(dialog, quotedNames({QStringLiteral("a.jpg"), QStringLiteral("B.JPG")}));
        note();
        typeIntoNameField(dialog, QStringLiteral("gone.jpg"));
        note();
        typeIntoNameField(dialog, QStringLiteral("说明.txt"));
        note();
        cancel()(dialog);
    });
    ASSERT_EQ(steps.size(), 4u);
    const QString all = quotedNames(
        {QStringLiteral("a.jpg"), QStringLiteral("B.JPG"), QStringLiteral("相片3.jpg")});
    EXPECT_EQ(steps[0].field, all);
    EXPECT_EQ(steps[0].selected,
              (QStringList{QStringLiteral("B.JPG"), QStringLiteral("a.jpg"),
                           QStringLiteral("子文件夹"), QStringLiteral("相片3.jpg")}));
    EXPECT_TRUE(steps[0].openUsable);
    EXPECT_EQ(steps[1].selected, (QStringList{QStringLiteral("B.JPG"), QStringLiteral("a.jpg")}));
    EXPECT_TRUE(steps[1].openUsable);
    EXPECT_EQ(steps[2].selected, QStringList{});
    EXPECT_FALSE(steps[2].openUsable);
    // A file that this file type does not list: nothing to select, and Open stays unusable as in
    // Qt's own dialog (Enter in the field still takes it).
    EXPECT_EQ(steps[3].selected, QStringList{});
    EXPECT_FALSE(steps[3].openUsable);
}

// The folder's listing changes while the dialog is open (another program adds or removes a
// file): names typed afterwards select their own rows, not the rows where they were before.
TEST_F(RealOpenFileDialog, TypedNamesSelectTheirOwnRowsAfterTheListingChanged) {
    const QString a = QStringLiteral("a.jpg"), a0 = QStringLiteral("A0.jpg"),
                  b = QStringLiteral("B.JPG"), c = QStringLiteral("相片3.jpg");
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList before, after;  // the files listed, in the list's order
    } changes[] = {
        {"a file added above them", [&] { makeFile(a0); }, {a, b, c}, {a, a0, b, c}},
        {"a file removed above them", [&] { QFile::remove(path(a)); }, {a, a0, b, c}, {a0, b, c}},
    };
    for (const auto& change : changes) {
        choose(chooseFolder(folder));
        QStringList selected;
        read("jpg", [&](QFileDialog& dialog) {
            ASSERT_TRUE(listsInOrder(dialog, change.before));
            typeIntoNameField(dialog, b);  // the dialog has looked names up in this listing
            change.change();
            ASSERT_TRUE(listsInOrder(dialog, change.after));
            typeIntoNameField(dialog, quotedNames({b, c}));
            auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
            for (const QModelIndex& row : view->selectionModel()->selectedRows())
                selected << row.data().toString();
            selected.sort();
            cancel()(dialog);
        });
        EXPECT_EQ(utf8(selected), utf8(QStringList{b, c})) << change.what;
    }
}

// The dialog's hidden view stops following the selection (with an assistive technology on, each
// change would cost it a walk over every selected row) and follows it again once shown: whichever
// view the user switches to, the screen shows a selection made there, and one undone there.
TEST_F(RealOpenFileDialog, TheShownViewPaintsEachChangeOfTheSelection) {
    struct Seen {
        std::string view;
        bool selectedShown = false, deselectedShown = false;
    };
    std::vector<Seen> seen;
    read("jpg", [&](QFileDialog& dialog) {
        ASSERT_TRUE(listsInOrder(dialog, {QStringLiteral("a.jpg"), QStringLiteral("B.JPG"),
                                          QStringLiteral("相片3.jpg")}));
        // A pixel of the row of B.JPG as the window shows it, away from its text.
        auto onScreen = [&] {
            QTest::qWait(20);
            QAbstractItemView* view = dialog.viewMode() == QFileDialog::Detail
                                          ? dialog.findChild<QAbstractItemView*>("treeView")
                                          : dialog.findChild<QAbstractItemView*>("listView");
            const QModelIndex row = view->model()->index(1, 0, view->rootIndex());
            const QRect rect = view->visualRect(row);
            const QPoint at =
                view->viewport()->mapTo(&dialog, QPoint(rect.right() - 1, rect.top() + 1));
            return dialog.screen()->grabWindow(dialog.winId()).toImage().pixel(at);
        };
        for (const char* button : {"", "listModeButton", "detailModeButton"}) {
            if (*button) QTest::mouseClick(dialog.findChild<QWidget*>(button), Qt::LeftButton);
            selectInList(dialog, {QStringLiteral("a.jpg")});
            const QRgb unselected = onScreen();
            selectAllInList(dialog);
            const QRgb selected = onScreen();
            selectInList(dialog, {QStringLiteral("a.jpg")});
            seen.push_back({dialog.viewMode() == QFileDialog::Detail ? "details" : "list",
                            selected != unselected, onScreen() == unselected});
        }
        cancel()(dialog);
    });
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.selectedShown) << s.view;
        EXPECT_TRUE(s.deselectedShown) << s.view;
    }
    EXPECT_EQ(seen[1].view, "list");
}

TEST_F(RealOpenFileDialog, ACancelReadsNoFiles) {
    read("jpg", cancel());
    EXPECT_EQ(entryCount(state.currentFiles), 0);
    EXPECT_EQ(units().标签2.caption(), "0个文件");
    EXPECT_EQ(units().编辑框2.text(), "");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
}

TEST_F(RealDialogsTest, AllFilesOfAFolderWhoseNamesFarExceedSixtyKilobytesAreReadWhole) {
    const int kFiles = 2500;
    std::vector<std::string> expected;
    std::size_t bytes = 0;
    for (int i = 0; i < kFiles; ++i) {
        const QString name =
            QStringLiteral("照片_很长的名字_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        makeFile(name);
        expected.push_back(utf8(path(name)));
        bytes += utf8(name).size() + 1;
    }
    ASSERT_GT(bytes, 61440u);
    choose(chooseFolder(folder));
    read("jpg", [&](QFileDialog& dialog) {
        ASSERT_EQ(shownNames(dialog, kFiles).size(), kFiles);
        selectAllInList(dialog);
        clickAcceptButton(dialog);
    });
    std::vector<std::string> got = entries(state.currentFiles);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(units().标签2.caption(), "2500个文件");
}

}  // namespace
}  // namespace brelquin::test

namespace brelquin::test {
namespace {

// A large folder: the wait cursor while Qt's dialog selects all of it, and while the choice is
// taken; none once the work is done.
TEST_F(RealDialogsTest, ALargeChoiceShowsTheWaitCursorWhileItIsWorkedOn) {
    const int kFiles = 2500;
    for (int i = 0; i < kFiles; ++i) makeFile(QStringLiteral("%1.dat").arg(i));
    choose(chooseFolder(folder));
    auto cursorNow = [] {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    Qt::CursorShape whileSelecting = Qt::ArrowCursor, afterSelecting = Qt::WaitCursor,
                    whileTaking = Qt::ArrowCursor;
    read("dat", [&](QFileDialog& dialog) {
        ASSERT_EQ(shownNames(dialog, kFiles).size(), kFiles);
        auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // Runs after Qt's own handling of the change, still inside the key press.
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
                         [&] { whileSelecting = cursorNow(); });
        QObject::connect(&dialog, &QDialog::accepted, [&] { whileTaking = cursorNow(); });
        selectAllInList(dialog);
        QTest::qWait(50);
        afterSelecting = cursorNow();
        clickAcceptButton(dialog);
    });
    EXPECT_EQ(whileSelecting, Qt::WaitCursor);
    EXPECT_EQ(afterSelecting, Qt::ArrowCursor);
    EXPECT_EQ(whileTaking, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(entryCount(state.currentFiles), kFiles);
}

}  // namespace
}  // namespace brelquin::test
