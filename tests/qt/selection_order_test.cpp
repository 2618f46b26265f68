// The folder choice and the read-list action do their steps in order: what the units show while
// each dialog is open.

#include <QLineEdit>
#include <QPushButton>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class StepOrder : public WindowTest {
  protected:
    QColor folderBoxColour() { return unit<QLineEdit>("编辑框1")->palette().color(QPalette::Text); }
};

TEST_F(StepOrder, FolderChoiceClearsTheHintAndTurnsBlackBeforeTheDialogAndEnablesReadingAfter) {
    ASSERT_NE(folderBoxColour(), QColor(Qt::black));  // the grey hint
    int opened = 0;
    dialogs.whileFolderDialogOpen = [&] {
        ++opened;
        EXPECT_EQ(units().编辑框1.text(), "");
        EXPECT_EQ(folderBoxColour(), QColor(Qt::black));
        EXPECT_FALSE(enabled("按钮2"));
        EXPECT_EQ(state.folderText, std::nullopt);  // not yet replaced
    };
    dialogs.folderAnswers = {"/相片"};
    click("按钮1");

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.folderTitles, std::vector<std::string>{"请选择要整理的文件夹"});
    EXPECT_EQ(state.folderText, "/相片");
    EXPECT_EQ(units().编辑框1.text(), "/相片");
    EXPECT_EQ(folderBoxColour(), QColor(Qt::black));
    EXPECT_TRUE(enabled("按钮2"));
}

TEST_F(StepOrder, ReadListSetsExtensionFilterAndDotLabelBeforeTheDialogAndTheRestAfter) {
    // An earlier read left its list, count and log line.
    dialogs.folderAnswers = {"/p", "/相片"};
    dialogs.openFilesAnswers = {{"/p/old.jpg"}, {"/相片/a.jpg", "/相片/b.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮1");
    units().编辑框3.setText("png");
    units().按钮3.setDisabled(true);
    const std::string logBefore = units().日志框.text();

    int opened = 0;
    dialogs.whileOpenFileDialogOpen = [&] {
        ++opened;
        EXPECT_EQ(units().编辑框2.text(), "");  // emptied at the click
        EXPECT_EQ(state.extensionText, "png");
        EXPECT_EQ(units().编辑框3.text(), "png文件|*.png|");
        EXPECT_EQ(units().标签4.caption(), ".png");
        // The rest waits for the dialog.
        EXPECT_EQ(state.currentFiles, TextList(std::vector<std::string>{"/p/old.jpg"}));
        EXPECT_EQ(units().标签2.caption(), "1个文件");
        EXPECT_FALSE(enabled("按钮3"));
        EXPECT_TRUE(enabled("按钮2"));
        EXPECT_EQ(units().日志框.text(), logBefore);
    };
    click("按钮2");

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state.currentFiles, TextList(std::vector<std::string>{"/相片/a.jpg", "/相片/b.jpg"}));
    EXPECT_EQ(units().标签2.caption(), "2个文件");
    EXPECT_EQ(units().编辑框2.text(), "/相片/a.jpg\r\n/相片/b.jpg\r\n");
    EXPECT_TRUE(enabled("按钮3"));
    EXPECT_FALSE(enabled("按钮2"));
    EXPECT_EQ(units().日志框.text(), logBefore + "读取完成！\r\n");
}

}  // namespace
}  // namespace brelquin::test
