// The preview on 按钮3: the new-name list, the preview box, the counts in the log and the hand-over
// to the start button.

#include <string>
#include <vector>

#include "action_fixture.h"
#include "core/path_separator.h"

namespace brelquin::test {
namespace {

// A path written with "/" in the platform's own separator.
std::string native(std::string path) {
    // Only a single-byte "/" is replaced, and no byte of a multi-byte UTF-8 character has that
    // value, so Chinese names pass through unchanged.
    for (char& c : path)
        if (c == '/') c = kPathSeparator;
    return path;
}

std::vector<std::string> native(std::vector<std::string> paths) {
    for (std::string& p : paths) p = native(p);
    return paths;
}

// Sets up the state, captions and start text directly, so a preview can be tested without reading
// a folder. Nothing here clears the log, the preview box or the new-name list, so what an earlier
// click left there is still present at the next one.
class Preview : public ActionTest {
  protected:
    // What the read-list action leaves behind for the preview.
    void afterRead(const std::vector<std::string>& files, const std::string& extension,
                   const std::string& startText = "1") {
        state.currentFiles = TextList(native(files));
        state.extensionText = extension;
        units().标签2.setCaption(std::to_string(files.size()) + "个文件");
        units().编辑框5.setText(startText);
        // A finished preview leaves this button disabled, as expectHandedOn checks, so a test that
        // clicks more than once needs it enabled again each time.
        units().按钮3.setDisabled(false);
    }
    std::string log() { return units().日志框.text(); }
    void expectHandedOn() {
        EXPECT_TRUE(enabled("按钮4"));
        EXPECT_FALSE(enabled("按钮3"));
    }
};

TEST_F(Preview, WorkedExampleListsTheNewPathsLogsTheCountsAndHandsOnToTheStartButton) {
    // Numbers follow the position, starting at 1: the second entry is already named 2 and is the
    // one unchanged file, while "04" in fourth place differs from "4" as text and counts as a
    // change.
    const std::vector<std::string> current = {"/photos/IMG_0001.JPG", "/photos/2.jpg",
                                              "/photos/3a.jpg", "/photos/04.jpg"};
    afterRead(current, "jpg");
    // Text already in the log shows that the click appends its lines instead of replacing what is
    // there.
    units().日志框.setText("读取完成！\r\n");
    click("按钮3");

    const std::vector<std::string> expected =
        native({"/photos/1.JPG", "/photos/2.jpg", "/photos/3.jpg", "/photos/4.jpg"});
    EXPECT_EQ(entries(state.newNames), expected);
    EXPECT_EQ(units().编辑框4.text(), lines(expected));
    EXPECT_EQ(
        log(),
        "读取完成！\r\n共计指定4个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计3个\r\n");
    EXPECT_EQ(state.currentFiles, TextList(native(current)));  // read only
    expectHandedOn();
}

struct LogCase {
    const char* what;
    std::vector<std::string> files;
    const char* startText;
    const char* expectedLog;
};

TEST_F(Preview, WritesTheChangeCountsOnlyWhenSomethingIsUnchanged) {
    const LogCase cases[] = {
        {"nothing unchanged", {"/p/a.jpg", "/p/b.jpg"}, "1", "共计指定2个文件\r\n"},
        {"all unchanged",
         {"/p/1.jpg", "/p/2.jpg"},
         "1",
         "共计指定2个文件\r\n无需更改的文件共计2个\r\n需要更改的文件共计0个\r\n"},
        // The entry without the extension is passed over yet counted among those to change.
        {"one passed over",
         {"/p/notes.txt", "/p/2.jpg"},
         "1",
         "共计指定2个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计1个\r\n"},
        {"empty list", {}, "1", "共计指定0个文件\r\n"},
        {"start number from full-width digits",
         {"/p/10.jpg"},
         "１０",
         "共计指定1个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计0个\r\n"},
        {"start number after a space",
         {"/p/-3.jpg"},
         " -3",
         "共计指定1个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计0个\r\n"},
        {"start number that is no number",
         {"/p/0.jpg"},
         "abc",
         "共计指定1个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计0个\r\n"},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The click appends to the log, so without this the lines of the previous case would stand
        // before the expected ones.
        units().日志框.setText("");
        afterRead(c.files, "jpg", c.startText);
        click("按钮3");
        EXPECT_EQ(log(), c.expectedLog);
        // An entry that is passed over still has its place in the new list, so both lists keep the
        // same length.
        EXPECT_EQ(entryCount(state.newNames), static_cast<long long>(c.files.size()));
        expectHandedOn();
    }
}

TEST_F(Preview, EmptyListLeavesThePreviewBoxEmpty) {
    afterRead({}, "jpg");
    // Old text in the box tells a box that was emptied from one that was never written.
    units().编辑框4.setText("left over\r\n");
    click("按钮3");
    EXPECT_EQ(units().编辑框4.text(), "");
    EXPECT_EQ(entryCount(state.newNames), 0);
    EXPECT_EQ(log(), "共计指定0个文件\r\n");
    expectHandedOn();
}

TEST_F(Preview, ASecondPreviewStartsFromScratch) {
    afterRead({"/p/a.jpg", "/p/b.jpg", "/p/3.jpg"}, "jpg");
    click("按钮3");
    // Three entries must be there first, otherwise the single entry found after the second click
    // would not prove that the list was replaced.
    ASSERT_EQ(entryCount(state.newNames), 3);

    afterRead({"/相片/旅行.png"}, "png", "5");
    click("按钮3");
    // The vector type is spelled out because a braced list with one text could also initialise the
    // parameter of the string overload.
    EXPECT_EQ(entries(state.newNames), native(std::vector<std::string>{"/相片/5.png"}));
    EXPECT_EQ(units().编辑框4.text(), native("/相片/5.png\r\n"));
    // List and box start anew but the log keeps growing: 3.jpg is the one unchanged file of the
    // first round, and the second round, with none unchanged, adds only its total.
    EXPECT_EQ(log(),
              "共计指定3个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计2个\r\n"
              "共计指定1个文件\r\n");
}

}  // namespace
}  // namespace brelquin::test
