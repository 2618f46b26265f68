// The folder choice and the read-list action do their steps in order: what the units show while
// each dialog is open.

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// Scripted dialogs that also run a check while each dialog is "open".
class WatchingDialogs : public FakeDialogs {
  public:
    std::function<void()> whileFolderDialogOpen = [] {};
    std::function<void()> whileOpenFileDialogOpen = [] {};

    std::string browseForFolder(const std::string& title) override {
        whileFolderDialogOpen();
        return FakeDialogs::browseForFolder(title);
    }
    std::vector<std::string> openFiles(const std::string& title, const std::string& filter,
                                       int filterIndex, const std::string& initialFolder) override {
        whileOpenFileDialogOpen();
        return FakeDialogs::openFiles(title, filter, filterIndex, initialFolder);
    }
};

class StepOrder : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>(state, watching);
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    bool enabled(const char* button) { return unit<QPushButton>(button)->isEnabled(); }
    QColor folderBoxColour() { return unit<QLineEdit>("编辑框1")->palette().color(QPalette::Text); }

    WatchingDialogs watching;
};

TEST_F(StepOrder, FolderChoiceClearsTheHintAndTurnsBlackBeforeTheDialogAndEnablesReadingAfter) {
    ASSERT_NE(folderBoxColour(), QColor(Qt::black));  // the grey hint
    int opened = 0;
    watching.whileFolderDialogOpen = [&] {
        ++opened;
        EXPECT_EQ(units().编辑框1.text(), "");
        EXPECT_EQ(folderBoxColour(), QColor(Qt::black));
        EXPECT_FALSE(enabled("按钮2"));
        EXPECT_EQ(state.folderText, std::nullopt);  // not yet replaced
    };
    watching.folderAnswers = {"/相片"};
    click("按钮1");

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(watching.folderTitles, std::vector<std::string>{"请选择要整理的文件夹"});
    EXPECT_EQ(state.folderText, "/相片");
    EXPECT_EQ(units().编辑框1.text(), "/相片");
    EXPECT_EQ(folderBoxColour(), QColor(Qt::black));
    EXPECT_TRUE(enabled("按钮2"));
}

TEST_F(StepOrder, ReadListSetsExtensionFilterAndDotLabelBeforeTheDialogAndTheRestAfter) {
    // An earlier read left its list, count and log line.
    watching.folderAnswers = {"/p", "/相片"};
    watching.openFilesAnswers = {{"/p/old.jpg"}, {"/相片/a.jpg", "/相片/b.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮1");
    units().编辑框3.setText("png");
    units().按钮3.setDisabled(true);
    const std::string logBefore = units().日志框.text();

    int opened = 0;
    watching.whileOpenFileDialogOpen = [&] {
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
