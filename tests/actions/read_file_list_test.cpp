// Reading the file list on 按钮2, with the dialogs answered by the test: what the units and the
// state hold after a read, and while its dialog is open.

#include <string>
#include <vector>

#include "action_fixture.h"

namespace brelquin::test {
namespace {

using Paths = std::vector<std::string>;

// Drives a read from the user's side. Each helper queues the dialog's answer before the click that
// asks for it, and every read needs its own folder choice first, since a finished read disables
// 按钮2.
class ReadList : public ActionTest {
  protected:
    // A folder choice answered with `folder`, then the extension typed into 编辑框3.
    void chooseFolderAndType(const std::string& folder, const char* extension) {
        dialogs.folderAnswers.push_back(folder);
        click("按钮1");
        // Typed anew for each read, because the read before it left its filter text in this box.
        units().编辑框3.setText(extension);
    }
    // Needs 按钮2 enabled: on a disabled button the click does nothing and the queued answer stays
    // unused.
    void read(const Paths& answer) {
        dialogs.openFilesAnswers.push_back(answer);
        click("按钮2");
    }
    // The buttons after a read that got as far as its dialog, also a cancelled one: the preview
    // may run, the next read waits for a folder choice and the rename pass for a new preview.
    void expectReadEnded() {
        EXPECT_TRUE(enabled("按钮3"));
        EXPECT_FALSE(enabled("按钮2"));
        EXPECT_FALSE(enabled("按钮4"));
    }
};

// One read from a fresh fixture. `filter` is both what the dialog is given and what 编辑框3 shows
// afterwards; `dotLabel` is the caption of 标签4 and `countLabel` that of 标签2.
struct ReadCase {
    // Ends up in the test's name, so it must be unique in the suite and hold only letters, digits
    // and underscores.
    const char* name;
    std::string folder;
    const char* typed;  // into 编辑框3
    Paths answer;       // {} = cancel
    std::string filter, dotLabel, countLabel;
};

// Joins the helpers of ReadList with the parameter, so that the plain ReadList tests stay free of
// one.
class ReadCases : public ReadList, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadCases, ListsCountsAndLogsWhatTheDialogGave) {
    const ReadCase& c = GetParam();
    chooseFolderAndType(c.folder, c.typed);
    read(c.answer);

    ASSERT_EQ(dialogs.openFilesCalls.size(), 1u);
    EXPECT_EQ(dialogs.openFilesCalls.front(),
              (OpenFilesCall{"请选择要整理的文件", c.filter, 0, c.folder}));
    EXPECT_EQ(state.extensionText, c.typed);
    EXPECT_EQ(units().编辑框3.text(), c.filter);
    EXPECT_EQ(units().标签4.caption(), c.dotLabel);
    // Compared with the answer itself, so the read may neither sort the paths nor drop one from
    // another folder.
    EXPECT_EQ(state.currentFiles, TextList(c.answer));
    EXPECT_EQ(units().标签2.caption(), c.countLabel);
    EXPECT_EQ(units().编辑框2.text(), lines(c.answer));
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
    EXPECT_EQ(state.folderText, c.folder);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    expectReadEnded();
}

// The extension is used exactly as typed, and both the filter and the label put a dot of their own
// before it. So ".jpg" gives "*..jpg" and "..jpg", the empty extension gives "*." and ".", and the
// spaces of " jpg " stay.
INSTANTIATE_TEST_SUITE_P(
    Reads, ReadCases,
    ::testing::Values(
        ReadCase{"worked_example",
                 "/相片",
                 "jpg",
                 {"/相片/a.jpg", "/相片/b.jpg", "/相片/3.jpg"},
                 "jpg文件|*.jpg|",
                 ".jpg",
                 "3个文件"},
        ReadCase{"one_file", "/p", "png", {"/p/x.png"}, "png文件|*.png|", ".png", "1个文件"},
        ReadCase{
            "root_folder", "/", "jpg", {"/a.jpg", "/b.jpg"}, "jpg文件|*.jpg|", ".jpg", "2个文件"},
        ReadCase{"files_from_another_folder_order_kept",
                 "/p",
                 "jpg",
                 {"/q/z.jpg", "/q/a.jpg"},
                 "jpg文件|*.jpg|",
                 ".jpg",
                 "2个文件"},
        ReadCase{"cancel", "/p", "jpg", {}, "jpg文件|*.jpg|", ".jpg", "0个文件"},
        ReadCase{"empty_extension", "/p", "", {"/p/a"}, "文件|*.|", ".", "1个文件"},
        ReadCase{"extension_typed_with_its_dot",
                 "/p",
                 ".jpg",
                 {"/p/a.jpg"},
                 ".jpg文件|*..jpg|",
                 "..jpg",
                 "1个文件"},
        ReadCase{"white_space_kept",
                 "/p",
                 " jpg ",
                 {"/p/a.jpg"},
                 " jpg 文件|*. jpg |",
                 ". jpg ",
                 "1个文件"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A cancel arrives as an empty list and is handled as a read of 0 files: the two earlier paths go,
// the count falls to 0 and the log gets its line a second time.
TEST_F(ReadList, ACancelDropsTheEarlierListAndStillLogsAndHandsOn) {
    chooseFolderAndType("/p", "jpg");
    read({"/p/a.jpg", "/p/b.jpg"});
    chooseFolderAndType("/p", "png");
    read({});
    EXPECT_EQ(entryCount(state.currentFiles), 0);
    EXPECT_EQ(units().编辑框2.text(), "");
    EXPECT_EQ(units().标签2.caption(), "0个文件");
    EXPECT_EQ(units().编辑框3.text(), "png文件|*.png|");
    EXPECT_EQ(units().标签4.caption(), ".png");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n读取完成！\r\n");
    expectReadEnded();
}

// No extension is typed before the second read, so readFileList takes the filter text
// "jpg文件|*.jpg|" as the extension. filterText then puts it in twice, once before 文件 and once after
// "*.".
TEST_F(ReadList, ASecondReadBuildsItsFilterFromTheFilterTextLeftInTheBox) {
    chooseFolderAndType("/p", "jpg");
    read({"/p/a.jpg"});
    dialogs.folderAnswers.push_back("/q");
    click("按钮1");
    read({"/q/b.jpg"});

    EXPECT_EQ(state.extensionText, "jpg文件|*.jpg|");
    EXPECT_EQ(dialogs.openFilesCalls.at(1).filter, "jpg文件|*.jpg|文件|*.jpg文件|*.jpg||");
    EXPECT_EQ(dialogs.openFilesCalls.at(1).initialFolder, "/q");
    EXPECT_EQ(units().编辑框3.text(), "jpg文件|*.jpg|文件|*.jpg文件|*.jpg||");
    EXPECT_EQ(units().标签4.caption(), ".jpg文件|*.jpg|");
    EXPECT_EQ(units().编辑框2.text(), "/q/b.jpg\r\n");  // the first read's lines are gone
}

// readFileList empties 编辑框2 first and returns at the missing folder, before it touches the state,
// the labels or the buttons. 按钮2 therefore stays enabled for another try, and 按钮4 keeps the
// preview made earlier.
TEST_F(ReadList, WithoutAFolderOnlyEmptiesTheFileBoxAndSaysSo) {
    chooseFolderAndType("/p", "jpg");
    read({"/p/a.jpg"});
    click("按钮3");                       // a preview: 按钮4 enabled
    dialogs.folderAnswers.push_back("");  // cancelled
    click("按钮1");
    units().编辑框3.setText("png");
    const State before = state;
    const std::string log = units().日志框.text();
    const std::string count = units().标签2.caption();
    const std::string dotLabel = units().标签4.caption();

    click("按钮2");

    EXPECT_EQ(dialogs.messageBoxes, (std::vector<MessageBoxCall>{{"未选择文件夹", std::nullopt}}));
    EXPECT_EQ(dialogs.openFilesCalls.size(), 1u);  // only the first read's
    EXPECT_EQ(units().编辑框2.text(), "");
    EXPECT_EQ(units().编辑框3.text(), "png");
    EXPECT_EQ(state.extensionText, before.extensionText);
    EXPECT_EQ(state.currentFiles, before.currentFiles);
    EXPECT_EQ(state.newNames, before.newNames);
    EXPECT_EQ(units().标签2.caption(), count);
    EXPECT_EQ(units().标签4.caption(), dotLabel);
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_TRUE(enabled("按钮2"));
    EXPECT_TRUE(enabled("按钮4"));
}

TEST_F(ReadList, TheButtonChainNeedsAFolderChoiceBeforeEveryRead) {
    EXPECT_FALSE(enabled("按钮2"));
    click("按钮2");  // disabled: nothing happens
    EXPECT_TRUE(dialogs.openFilesCalls.empty());
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // Several rounds show that the chain starts over after each read. The number of dialogs must
    // equal the round, which proves that the extra click opened none.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        chooseFolderAndType("/p", "jpg");
        EXPECT_TRUE(enabled("按钮2"));
        read({"/p/a.jpg"});
        expectReadEnded();
        click("按钮2");  // again without a folder choice: nothing happens
        EXPECT_EQ(dialogs.openFilesCalls.size(), static_cast<std::size_t>(round));
    }
}

TEST_F(ReadList, AReadAfterAPreviewDisablesTheStartButton) {
    chooseFolderAndType("/p", "jpg");
    read({"/p/a.jpg"});
    click("按钮3");
    ASSERT_TRUE(enabled("按钮4"));
    // A folder choice leaves 按钮4 enabled, so it is the read that the check below puts to the test.
    chooseFolderAndType("/q", "jpg");
    read({"/q/b.jpg"});
    EXPECT_FALSE(enabled("按钮4"));

    // Also when the start button was enabled by other means, and the dialog cancelled.
    units().按钮4.setDisabled(false);
    chooseFolderAndType("/q", "jpg");
    read({});
    EXPECT_FALSE(enabled("按钮4"));
}

TEST_F(ReadList, NamesFarBeyondSixtyKilobytesAreReadWhole) {
    Paths answer;
    std::size_t bytes = 0;
    for (int i = 0; i < 4000; ++i) {
        answer.push_back("/很长的文件夹名字/子文件夹/照片_" + std::to_string(i) + ".jpg");
        bytes += answer.back().size();
    }
    // Checks the test's own premise. Each path takes 51 to 54 bytes in UTF-8, so the 4000 paths
    // make 214890 bytes, above the 184320 asked for here.
    ASSERT_GT(bytes, 3u * 61440u);
    chooseFolderAndType("/很长的文件夹名字/子文件夹", "jpg");
    read(answer);
    EXPECT_EQ(state.currentFiles, TextList(answer));
    EXPECT_EQ(units().标签2.caption(), "4000个文件");
    EXPECT_EQ(units().编辑框2.text(), lines(answer));
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
}

// Stops readFileList at its dialog to fix the order of its steps: what the dialog needs is set
// before it opens, and what depends on the answer still shows the earlier read.
TEST_F(ReadList, SetsExtensionFilterAndDotLabelBeforeTheDialogAndTheRestAfter) {
    // An earlier read left its list, count and log line.
    chooseFolderAndType("/p", "jpg");
    read({"/p/old.jpg"});
    chooseFolderAndType("/相片", "png");
    // The first read enabled 按钮3 and a folder choice does not take that back. Disabled by hand, it
    // shows in the hook that the second read enables it only after the dialog.
    units().按钮3.setDisabled(true);
    const std::string logBefore = units().日志框.text();

    int opened = 0;
    // Set after the first read, so only the second dialog runs it and `opened` ends at 1.
    dialogs.whileOpenFileDialogOpen = [&] {
        ++opened;
        EXPECT_EQ(units().编辑框2.text(), "");  // emptied at the click
        EXPECT_EQ(state.extensionText, "png");
        EXPECT_EQ(units().编辑框3.text(), "png文件|*.png|");
        EXPECT_EQ(units().标签4.caption(), ".png");
        // The rest waits for the dialog.
        EXPECT_EQ(state.currentFiles, TextList(Paths{"/p/old.jpg"}));
        EXPECT_EQ(units().标签2.caption(), "1个文件");
        EXPECT_FALSE(enabled("按钮3"));
        EXPECT_TRUE(enabled("按钮2"));
        EXPECT_EQ(units().日志框.text(), logBefore);
    };
    read({"/相片/a.jpg", "/相片/b.jpg"});

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state.currentFiles, TextList(Paths{"/相片/a.jpg", "/相片/b.jpg"}));
    EXPECT_EQ(units().标签2.caption(), "2个文件");
    EXPECT_EQ(units().编辑框2.text(), "/相片/a.jpg\r\n/相片/b.jpg\r\n");
    expectReadEnded();
    EXPECT_EQ(units().日志框.text(), logBefore + "读取完成！\r\n");
}

}  // namespace
}  // namespace brelquin::test
