// The rename pass through the window: the program's modal progress indicator during a long pass.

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
#include "support/rename_pass_fixture.h"
#include "support/test_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class RenamePass : public RenamePassWith<WindowTest> {
  protected:
    // Records the log, and the modal window, as they stand when each box is shown.
    void watchMessageBoxes() {
        dialogs.whileMessageBoxOpen = [this] {
            logAtBox.push_back(units().日志框.text());
            modalAtBox.push_back(QApplication::activeModalWidget());
        };
    }
    std::vector<std::string> logAtBox;
    std::vector<QWidget*> modalAtBox;
};

// Lists of different lengths come from different reads; pairing them would move files by names
// worked out for other files, and a shorter current-file list has no entry for the last positions.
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
        write(utf8(QString("相片/照片%1.jpg").arg(i)));  // only a file is renamed
        current.push_back(path(utf8(QString("相片/照片%1.jpg").arg(i))));
        next.push_back(path(utf8(QString("相片/%1.jpg").arg(i))));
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
