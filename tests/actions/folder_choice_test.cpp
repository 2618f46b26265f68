// Choosing the folder on 按钮1 and the extension in 列表框1, and what the units show while the
// folder dialog is open.

#include <string>
#include <vector>

#include "action_fixture.h"
#include "core/colour.h"

namespace brelquin::test {
namespace {

// Adds the text colour of 编辑框1 to the fixture; it is nullopt until an action sets a colour.
class FolderChoice : public ActionTest {
  protected:
    std::optional<Colour> folderBoxColour() { return fakes.editBox("编辑框1").textColour(); }
};

// The hook runs while the dialog call is under way, so its checks see folderChoice halfway: the
// box is already empty and black, while the folder text and 按钮2 are still as at the start.
TEST_F(FolderChoice, ClearsTheHintAndTurnsBlackBeforeTheDialogAndEnablesReadingAfter) {
    ASSERT_EQ(folderBoxColour(), std::nullopt);  // the grey hint of the description
    // Counts the runs of the hook. Without the check on it after the click, a dialog that never
    // opened would leave the hook's expectations untried and the test would still pass.
    int opened = 0;
    dialogs.whileFolderDialogOpen = [&] {
        ++opened;
        EXPECT_EQ(units().编辑框1.text(), "");
        EXPECT_EQ(folderBoxColour(), kBlack);
        EXPECT_FALSE(enabled("按钮2"));
        EXPECT_EQ(state.folderText, std::nullopt);  // not yet replaced
    };
    dialogs.folderAnswers = {"/相片"};
    click("按钮1");

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.folderTitles, std::vector<std::string>{"请选择要整理的文件夹"});
    EXPECT_EQ(state.folderText, "/相片");
    EXPECT_EQ(units().编辑框1.text(), "/相片");
    EXPECT_EQ(folderBoxColour(), kBlack);
    EXPECT_TRUE(enabled("按钮2"));
}

TEST_F(FolderChoice, EachChoiceReplacesTheLastOneAlsoWithACancel) {
    // The empty last answer is the cancel: it replaces "/b/相片" with a text that is present but
    // empty, not with nullopt.
    dialogs.folderAnswers = {"/a", "/b/相片", ""};
    for (const char* expected : {"/a", "/b/相片", ""}) {
        click("按钮1");
        EXPECT_EQ(state.folderText, expected);
        EXPECT_EQ(units().编辑框1.text(), expected);
        EXPECT_EQ(folderBoxColour(), kBlack);
        EXPECT_TRUE(enabled("按钮2"));
    }
    EXPECT_EQ(dialogs.folderTitles.size(), 3u);
}

// The read has disabled 按钮2 and the preview 按钮3, so the second folder choice must bring back 按钮2
// alone and leave the results of both steps in place.
TEST_F(FolderChoice, AfterAReadAndAPreviewChangesNothingButFolderBoxAndReadButton) {
    dialogs.folderAnswers = {"/p", "/q"};
    dialogs.openFilesAnswers = {{"/p/a.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");  // the preview: new names, 按钮4 enabled
    ASSERT_TRUE(enabled("按钮4"));
    // A copy, because the click below works on the fixture's own state.
    const State before = state;
    const std::string extensionBox = units().编辑框3.text();
    const std::string fileBox = units().编辑框2.text();
    const std::string log = units().日志框.text();

    click("按钮1");
    EXPECT_EQ(state.folderText, "/q");
    EXPECT_TRUE(enabled("按钮2"));
    EXPECT_FALSE(enabled("按钮3"));
    EXPECT_TRUE(enabled("按钮4"));
    EXPECT_EQ(state.currentFiles, before.currentFiles);
    EXPECT_EQ(state.newNames, before.newNames);
    EXPECT_EQ(state.extensionText, before.extensionText);
    EXPECT_EQ(units().编辑框3.text(), extensionBox);
    EXPECT_EQ(units().编辑框2.text(), fileBox);
    EXPECT_EQ(units().日志框.text(), log);
}

using ExtensionChoice = ActionTest;

// Typing changes only the box, so the list still has "bmp" selected when it is picked again, and
// no action runs.
TEST_F(ExtensionChoice, ASelectedItemReplacesTheBoxAndTypingLastsUntilTheNextChange) {
    selectItem("html");
    EXPECT_EQ(units().编辑框3.text(), "html");
    selectItem("bmp");
    EXPECT_EQ(units().编辑框3.text(), "bmp");
    units().编辑框3.setText("tif");  // typed
    selectItem("bmp");               // no change of the selection: the typed text stays
    EXPECT_EQ(units().编辑框3.text(), "tif");
    selectItem("jpg");
    EXPECT_EQ(units().编辑框3.text(), "jpg");
}

}  // namespace
}  // namespace brelquin::test
