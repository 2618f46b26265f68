// The whole workflow on real files: the four buttons clicked in order, the system's dialogs and
// message boxes answered as a user answers them, then the files on disk and the log.

#include <gtest/gtest.h>

#include "frontends/win32/wide_text.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class EndToEnd : public RealDialogsWindowTest {
  protected:
    // Chooses the folder, reads the typed names with the extension, previews and renames; the
    // text of the completion box.
    std::wstring run(const TempFolder& folder, const std::wstring& typedNames,
                     const std::string& extension) {
        EXPECT_TRUE(answerDialogOf([&] { click("按钮1"); }, showing(L"请选择要整理的文件夹"),
                                   enterFolder(folder.path().wstring())));
        click("编辑框3");
        type(wide(extension));
        EXPECT_TRUE(answerDialogOf([&] { click("按钮2"); }, withCaption(L"请选择要整理的文件"),
                                   enterFileNames(typedNames)));
        click("按钮3");
        std::wstring completion;
        EXPECT_TRUE(answerDialogOf([&] { click("按钮4"); }, withCaption(L"文件整理"),
                                   noteMessageText(completion)));
        return completion;
    }
};

TEST_F(EndToEnd, TheWorkedExampleRenamesA_KeepsBAndTheUnselectedFileAndLogsTheFailure) {
    TempFolder folder(L"相片");
    for (const wchar_t* name : {L"a.jpg", L"b.jpg", L"3.jpg", L"2.jpg"}) folder.create(name);
    EXPECT_EQ(run(folder, L"\"a.jpg\" \"b.jpg\" \"3.jpg\"", "jpg"), L"整理完成！");

    EXPECT_EQ(folder.names(), (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg", "b.jpg"}));
    EXPECT_EQ(folder.content(L"1.jpg"), "a.jpg");
    EXPECT_EQ(folder.content(L"2.jpg"), "2.jpg");
    EXPECT_EQ(folder.content(L"3.jpg"), "3.jpg");
    const std::string f = folder.utf8Path() + "\\";
    EXPECT_EQ(units().编辑框2.text(), f + "a.jpg\r\n" + f + "b.jpg\r\n" + f + "3.jpg\r\n");
    EXPECT_EQ(units().编辑框4.text(), f + "1.jpg\r\n" + f + "2.jpg\r\n" + f + "3.jpg\r\n");
    const std::string log =
        "读取完成！\r\n"
        "共计指定3个文件\r\n"
        "无需更改的文件共计1个\r\n"
        "需要更改的文件共计2个\r\n"
        "\r\n错误：文件" +
        f + "b.jpg重命名为" + f +
        "2.jpg时出现错误。\r\n"
        "\r\n整理完成！\r\n";
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_EQ(controlText("日志框"), wide(log));
    EXPECT_EQ(controlText("编辑框3"), L"");
    EXPECT_FALSE(enabled("按钮4"));
    // Back from the box, the focus is on the log, not on the window or a button.
    EXPECT_EQ(focused(), "日志框");
}

TEST_F(EndToEnd, TwoFilesThatWouldSwapNamesBothFail) {
    TempFolder folder(L"swap");
    folder.create(L"1.jpg");
    folder.create(L"2.jpg");
    run(folder, L"\"2.jpg\" \"1.jpg\"", "jpg");
    EXPECT_EQ(folder.content(L"1.jpg"), "1.jpg");
    EXPECT_EQ(folder.content(L"2.jpg"), "2.jpg");
    const std::string f = folder.utf8Path() + "\\";
    EXPECT_TRUE(units().日志框.text().ends_with(
        "\r\n错误：文件" + f + "2.jpg重命名为" + f + "1.jpg时出现错误。\r\n" + "\r\n错误：文件" +
        f + "1.jpg重命名为" + f + "2.jpg时出现错误。\r\n" + "\r\n整理完成！\r\n"));
}

TEST_F(EndToEnd, ChineseNamesAndNamesOutsideGbkAreRenamed) {
    TempFolder folder(L"照片（二〇二六）");
    for (const wchar_t* name : {L"春节.JPG", L"元宵.jpg", L"𠀀𪚥.jpg", L"한국.jpg"})
        folder.create(name);
    run(folder, L"\"春节.JPG\" \"元宵.jpg\" \"𠀀𪚥.jpg\" \"한국.jpg\"", "jpg");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"1.JPG", "2.jpg", "3.jpg", "4.jpg"}));
    EXPECT_EQ(folder.content(L"1.JPG"), "春节.JPG");
    EXPECT_EQ(folder.content(L"3.jpg"), "𠀀𪚥.jpg");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n共计指定4个文件\r\n\r\n整理完成！\r\n");
}

using PassOnDisk = WindowTest;

// A folder put at a picked path after the preview is not the picked file: it keeps its name and
// what it holds, and gets the error line, while the other files are renamed.
TEST_F(PassOnDisk, AFolderAtAPickedPathGetsTheErrorLineAndStaysWhereItIs) {
    TempFolder folder(L"相片");
    for (const wchar_t* name : {L"a.jpg", L"b.jpg", L"c.jpg"}) folder.create(name);
    const std::string f = folder.utf8Path() + "\\";
    dialogs.folders = {folder.utf8Path()};
    dialogs.fileChoices = {{f + "a.jpg", f + "b.jpg", f + "c.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");

    const std::wstring b = folder.path().wstring() + L"\\b.jpg";
    ASSERT_TRUE(DeleteFileW(b.c_str()));
    ASSERT_TRUE(CreateDirectoryW(b.c_str(), nullptr));
    const HANDLE inside = CreateFileW((b + L"\\inside.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(inside, INVALID_HANDLE_VALUE);
    CloseHandle(inside);
    click("按钮4");

    EXPECT_EQ(folder.names(), (std::vector<std::string>{"1.jpg", "3.jpg", "b.jpg"}));
    EXPECT_EQ(folder.content(L"1.jpg"), "a.jpg");
    EXPECT_EQ(folder.content(L"3.jpg"), "c.jpg");
    EXPECT_NE(GetFileAttributesW((b + L"\\inside.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n共计指定3个文件\r\n\r\n错误：文件" + f +
                                         "b.jpg重命名为" + f +
                                         "2.jpg时出现错误。\r\n\r\n整理完成！\r\n");
}

}  // namespace
}  // namespace brelquin::test
