// The rename pass through the window: the log text, the boxes, 编辑框3 and 按钮4 afterwards, and
// the files on disk.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

#include "platform/file_rename.h"
#include "renaming/rename_pass.h"
#include "support/temp_folder.h"
#include "support/test_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

std::string errorLine(const std::string& from, const std::string& to) {
    return "\r\n错误：文件" + from + "重命名为" + to + "时出现错误。\r\n";
}
const char* const kCompletionLine = "\r\n整理完成！\r\n";
const MessageBoxCall kCompletionBox{"整理完成！", "文件整理"};
const MessageBoxCall kNothingBox{"未处理任何文件", std::nullopt};
const char* const kEarlierLog = "读取完成！\r\n共计指定3个文件\r\n";
const char* const kFilterText = "jpg文件|*.jpg|";

class RenamePass : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        temp.makeFolder("相片");
    }

    std::string path(const QString& name) const { return temp.utf8Path(utf8(name)); }
    // Each file holds its first name.
    void write(const QString& name) const { temp.makeFile(utf8(name), utf8(name)); }
    QStringList onDisk(const QString& folder) const { return qtTexts(temp.onDisk(utf8(folder))); }

    // The state that a read and a preview leave behind, then a click on 按钮4.
    void runPass(TextList current, TextList next) {
        state.currentFiles = std::move(current);
        state.newNames = std::move(next);
        units().编辑框3.setText(kFilterText);
        units().编辑框4.setText("preview\r\n");
        units().日志框.setText(kEarlierLog);
        units().按钮4.setDisabled(false);
        dialogs.messageBoxes.clear();
        click("按钮4");
    }
    // Records the log, and the modal window, as they stand when each box is shown.
    void watchMessageBoxes() {
        dialogs.whileMessageBoxOpen = [this] {
            logAtBox.push_back(units().日志框.text());
            modalAtBox.push_back(QApplication::activeModalWidget());
        };
    }
    std::vector<std::string> logAtBox;
    std::vector<QWidget*> modalAtBox;
    void expectPassEnded() {
        EXPECT_EQ(units().编辑框3.text(), "");
        EXPECT_FALSE(unit<QPushButton>("按钮4")->isEnabled());
        EXPECT_EQ(units().编辑框4.text(), "preview\r\n");
    }

    TempFolder temp;
};

TEST_F(RenamePass, RenamesTheWorkedExampleAndReportsTheClash) {
    for (const char* name : {"相片/a.jpg", "相片/b.jpg", "相片/3.jpg", "相片/2.jpg"}) write(name);
    const std::vector<std::string> current{path("相片/a.jpg"), path("相片/b.jpg"),
                                           path("相片/3.jpg")};
    const std::vector<std::string> next{path("相片/1.jpg"), path("相片/2.jpg"), path("相片/3.jpg")};
    runPass(TextList(current), TextList(next));

    EXPECT_EQ(units().日志框.text(),
              kEarlierLog + errorLine(current[1], next[1]) + kCompletionLine);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
    expectPassEnded();
    EXPECT_EQ(onDisk("相片"), QStringList({"1.jpg=相片/a.jpg", "2.jpg=相片/2.jpg",
                                           "3.jpg=相片/3.jpg", "b.jpg=相片/b.jpg"}));
    // The lists keep the paths the files had before.
    EXPECT_EQ(state.currentFiles, TextList(current));
    EXPECT_EQ(state.newNames, TextList(next));
}

// Pairs as names in the folder; one attempt each, strictly in list order.
struct PassCase {
    const char* what;
    QStringList files;                               // on disk before
    std::vector<std::pair<QString, QString>> pairs;  // current name, new name
    std::vector<int> failing;                        // 0-based positions with an error line
    QStringList after;                               // "name=content" afterwards
};

TEST_F(RenamePass, TriesEachPairOnceInListOrder) {
    const PassCase cases[] = {
        {"chain: the first new name is a later file's current name",
         {"x", "y"},
         {{"x", "y"}, {"y", "z"}},
         {0},
         {"x=x", "z=y"}},
        {"a later file takes an earlier file's former name",
         {"x", "y"},
         {{"x", "w"}, {"y", "x"}},
         {},
         {"w=x", "x=y"}},
        {"swap", {"s", "t"}, {{"s", "t"}, {"t", "s"}}, {0, 1}, {"s=s", "t=t"}},
        {"every file is gone", {}, {{"p", "1"}, {"q", "2"}}, {0, 1}, {}},
        {"two files for one new name", {"m", "n"}, {{"m", "1"}, {"n", "1"}}, {1}, {"1=m", "n=n"}},
        {"unchanged entries",
         {"1", "文件"},
         {{"1", "1"}, {"文件", "文件"}},
         {},
         {"1=1", "文件=文件"}},
    };
    int caseNumber = 0;
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QString::number(++caseNumber);
        temp.makeFolder(utf8(folder));
        for (const QString& name : c.files) temp.makeFile(utf8(folder + "/" + name), utf8(name));
        std::vector<std::string> current, next;
        for (const auto& [from, to] : c.pairs) {
            current.push_back(path(folder + "/" + from));
            next.push_back(path(folder + "/" + to));
        }
        std::string expectedLog = kEarlierLog;
        for (int i : c.failing) expectedLog += errorLine(current[i], next[i]);
        expectedLog += kCompletionLine;

        runPass(TextList(current), TextList(next));

        EXPECT_EQ(units().日志框.text(), expectedLog);
        EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
        expectPassEnded();
        EXPECT_EQ(onDisk(folder), c.after);
    }
}

TEST_F(RenamePass, ShowsAnAbsentEntryAsNothing) {
    runPass(TextList(std::vector<MaybeText>{std::nullopt}),
            TextList(std::vector<MaybeText>{std::nullopt}));
    EXPECT_EQ(units().日志框.text(), kEarlierLog + errorLine("", "") + kCompletionLine);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
    expectPassEnded();
}

TEST_F(RenamePass, ReportsAnEmptyListInABoxOnly) {
    runPass(TextList(), TextList());
    EXPECT_EQ(units().日志框.text(), kEarlierLog);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kNothingBox});
    expectPassEnded();
}

// Lists of different lengths come from different reads; pairing them would move files by names
// worked out for other files, and a shorter current-file list has no entry for the last positions.
TEST_F(RenamePass, RenamesNothingWhenTheListsDoNotPairUp) {
    write("相片/a.jpg");
    write("相片/b.jpg");
    const TextList one(std::vector<std::string>{path("相片/a.jpg")});
    const TextList two(std::vector<std::string>{path("相片/b.jpg"), path("相片/a.jpg")});
    const TextList twoNew(std::vector<std::string>{path("相片/1.jpg"), path("相片/2.jpg")});
    for (const auto& [current, next] :
         {std::pair{one, twoNew},
          std::pair{two, TextList(std::vector<std::string>{path("相片/1.jpg")})}}) {
        runPass(current, next);
        EXPECT_EQ(units().日志框.text(), kEarlierLog);
        EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kNothingBox});
        expectPassEnded();
        EXPECT_EQ(onDisk("相片"), QStringList({"a.jpg=相片/a.jpg", "b.jpg=相片/b.jpg"}));
    }
}

TEST_F(RenamePass, WritesTheErrorLinesBeforeAndTheCompletionLineAfterTheBox) {
    watchMessageBoxes();
    runPass(TextList(std::vector<std::string>{path("gone")}),
            TextList(std::vector<std::string>{path("1")}));
    EXPECT_EQ(logAtBox, std::vector<std::string>{kEarlierLog + errorLine(path("gone"), path("1"))});
    EXPECT_EQ(units().日志框.text(), logAtBox.front() + kCompletionLine);
    expectPassEnded();
}

// A slow file system: each rename takes a while, so that the pass lasts over a second.
struct SlowRenames {
    static constexpr int kFiles = 30;
    static inline int calls = 0;
    static inline bool modalAtFirst = true;
    static inline QString title, itemText, countText;
    static inline bool hasButton = true, visibleAfterEscape = false;
    static inline QPushButton* folderButton = nullptr;

    static int rename(int, const char*, int, const char*) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        ++calls;
        QWidget* modal = QApplication::activeModalWidget();
        if (calls == 1) modalAtFirst = modal != nullptr;
        if (calls == kFiles && modal) {
            title = modal->windowTitle();
            const QList<QLabel*> labels = modal->findChildren<QLabel*>();
            if (labels.size() == 2) {
                itemText = labels[0]->text();
                countText = labels[1]->text();
            }
            hasButton = !modal->findChildren<QPushButton*>().isEmpty();
            // A click as the window system delivers it; it must not reach the window.
            QWidget* w = folderButton->window();
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                              folderButton->mapTo(w, folderButton->rect().center()));
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            visibleAfterEscape = modal->isVisible();
        }
        return 0;
    }
};

TEST_F(RenamePass, ShowsAModalProgressIndicatorDuringALongPass) {
    RenameSystemCalls slow = systemRenameCalls();
    slow.renameNoReplace = SlowRenames::rename;
    const RenameSystemCalls system = replaceRenameCalls(slow);
    SlowRenames::folderButton = unit<QPushButton>("按钮1");
    std::vector<std::string> current, next;
    for (int i = 1; i <= SlowRenames::kFiles; ++i) {
        write(QString("相片/照片%1.jpg").arg(i));  // only a file is renamed
        current.push_back(path(QString("相片/照片%1.jpg").arg(i)));
        next.push_back(path(QString("相片/%1.jpg").arg(i)));
    }
    watchMessageBoxes();
    runPass(TextList(current), TextList(next));
    replaceRenameCalls(system);

    EXPECT_EQ(SlowRenames::calls, SlowRenames::kFiles);
    EXPECT_FALSE(SlowRenames::modalAtFirst);  // nothing shows for a short pass
    EXPECT_EQ(SlowRenames::title, "文件整理");
    EXPECT_TRUE(SlowRenames::itemText.contains("照片")) << SlowRenames::itemText.toStdString();
    EXPECT_TRUE(SlowRenames::countText.endsWith(QString(" / %1").arg(SlowRenames::kFiles)))
        << SlowRenames::countText.toStdString();
    EXPECT_FALSE(SlowRenames::hasButton);
    EXPECT_TRUE(SlowRenames::visibleAfterEscape);  // neither Esc nor closing ends its modality
    EXPECT_TRUE(dialogs.folderTitles.empty());     // the click on 按钮1 was blocked
    // Gone before the completion box; the pass ends as usual.
    EXPECT_EQ(modalAtBox, std::vector<QWidget*>{nullptr});
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
    EXPECT_EQ(units().日志框.text(), kEarlierLog + std::string(kCompletionLine));
    expectPassEnded();
}

}  // namespace
}  // namespace brelquin::test
