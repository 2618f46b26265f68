// The button chain through the whole workflow, clicked as a user clicks, with the dialogs
// answered through FakeDialogs: which button each step enables and disables, and what it shows.

#include <gtest/gtest.h>

#include "frontends/win32/wide_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using Workflow = WindowTest;

std::wstring utf8ToWide(const std::string& text) {
    return wide(text);
}

struct Buttons {
    bool b1, b2, b3, b4;
};

#define EXPECT_BUTTONS(...)                   \
    do {                                      \
        const Buttons want{__VA_ARGS__};      \
        EXPECT_EQ(enabled("按钮1"), want.b1); \
        EXPECT_EQ(enabled("按钮2"), want.b2); \
        EXPECT_EQ(enabled("按钮3"), want.b3); \
        EXPECT_EQ(enabled("按钮4"), want.b4); \
    } while (false)

TEST_F(Workflow, EachStepHandsOnToTheNextAndTheWindowShowsItsResults) {
    EXPECT_BUTTONS(true, false, false, false);

    dialogs.folders = {"D:\\相片"};
    click("按钮1");
    ASSERT_EQ(dialogs.folderTitles.size(), 1u);
    EXPECT_EQ(dialogs.folderTitles[0], "请选择要整理的文件夹");
    EXPECT_EQ(controlText("编辑框1"), L"D:\\相片");
    EXPECT_EQ(textColourOf(control("编辑框1")), kBlack);
    EXPECT_BUTTONS(true, true, false, false);

    click("列表框1");  // the middle of the list: its third item
    EXPECT_EQ(controlText("编辑框3"), L"gif");
    units().编辑框3.setText("jpg");

    dialogs.fileChoices = {{"D:\\相片\\a.jpg", "D:\\相片\\b.jpg", "D:\\相片\\3.jpg"}};
    click("按钮2");
    ASSERT_EQ(dialogs.openFilesCalls.size(), 1u);
    EXPECT_EQ(dialogs.openFilesCalls[0].title, "请选择要整理的文件");
    EXPECT_EQ(dialogs.openFilesCalls[0].filter, "jpg文件|*.jpg|");
    EXPECT_EQ(dialogs.openFilesCalls[0].initialFolder, "D:\\相片");
    EXPECT_EQ(controlText("编辑框3"), L"jpg文件|*.jpg|");
    EXPECT_EQ(controlText("标签4"), L".jpg");
    EXPECT_EQ(controlText("标签2"), L"3个文件");
    EXPECT_EQ(units().编辑框2.text(), "D:\\相片\\a.jpg\r\nD:\\相片\\b.jpg\r\nD:\\相片\\3.jpg\r\n");
    EXPECT_EQ(controlText("编辑框2"), L"D:\\相片\\a.jpg\r\nD:\\相片\\b.jpg\r\nD:\\相片\\3.jpg\r\n");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
    EXPECT_BUTTONS(true, false, true, false);

    click("按钮3");
    EXPECT_EQ(controlText("编辑框4"), L"D:\\相片\\1.jpg\r\nD:\\相片\\2.jpg\r\nD:\\相片\\3.jpg\r\n");
    EXPECT_NE(units().日志框.text().find("共计指定3个文件"), std::string::npos);
    EXPECT_BUTTONS(true, false, false, true);

    // The rename pass on paths that do not exist: every rename fails with its line.
    click("按钮4");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "整理完成！");
    EXPECT_EQ(dialogs.boxes[0].caption, "文件整理");
    const std::string log = units().日志框.text();
    EXPECT_NE(log.find("\r\n错误：文件D:\\相片\\a.jpg重命名为D:\\相片\\1.jpg时出现错误。\r\n"),
              std::string::npos);
    EXPECT_TRUE(log.ends_with("\r\n整理完成！\r\n"));
    EXPECT_EQ(controlText("日志框"), utf8ToWide(log));
    EXPECT_EQ(controlText("编辑框3"), L"");
    EXPECT_BUTTONS(true, false, false, false);

    // A new folder choice opens the chain again.
    dialogs.folders = {""};
    click("按钮1");
    EXPECT_EQ(controlText("编辑框1"), L"");
    EXPECT_BUTTONS(true, true, false, false);
    click("按钮2");  // the cancelled choice left no folder
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "未选择文件夹");
    EXPECT_EQ(dialogs.boxes[1].caption, std::nullopt);
    EXPECT_BUTTONS(true, true, false, false);
}

TEST_F(Workflow, ACancelledFileChoiceStillHandsOnToThePreview) {
    dialogs.folders = {"C:\\f"};
    click("按钮1");
    click("按钮2");
    EXPECT_EQ(controlText("标签2"), L"0个文件");
    EXPECT_EQ(units().编辑框2.text(), "");
    EXPECT_BUTTONS(true, false, true, false);
}

}  // namespace
}  // namespace brelquin::test
