// Paths beyond the 260 characters of a plain Windows path: the form the file calls get, the pass
// on real files in a deep folder of Chinese names, and the read in a folder too deep for the
// open-file dialog.

#include <gtest/gtest.h>
#include <windows.h>

#include "frontends/win32/wide_text.h"
#include "platform/long_path.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

TEST(LongPathForm, EveryFullPathGetsTheFormThatTakesAnyLength) {
    const std::wstring deep =
        L"C:\\" + std::wstring(150, L'长') + L"\\" + std::wstring(150, L'路') + L"\\照片.jpg";
    const struct {
        std::wstring path, form;
    } cases[] = {
        {L"C:\\相片\\a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {deep, L"\\\\?\\" + deep},
        // Names by their exact characters: nothing trimmed, collapsed or mapped.
        {L"C:\\相片\\a.jpg.", L"\\\\?\\C:\\相片\\a.jpg."},
        {L"C:\\相片\\a.jpg ", L"\\\\?\\C:\\相片\\a.jpg "},
        {L"C:\\相片\\.\\旧\\..\\a.jpg", L"\\\\?\\C:\\相片\\.\\旧\\..\\a.jpg"},
        {L"C:\\相片\\NUL", L"\\\\?\\C:\\相片\\NUL"},
        {L"\\\\server\\share\\相片\\a.jpg", L"\\\\?\\UNC\\server\\share\\相片\\a.jpg"},
        {L"\\\\?\\C:\\相片\\a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {L"\\\\?\\UNC\\server\\share\\a.jpg", L"\\\\?\\UNC\\server\\share\\a.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(longPathForm(c.path), c.form) << utf8(c.path);
}

// A folder of nested Chinese names, more than 300 characters deep by its own name.
std::wstring deepFolderName() {
    std::wstring name = L"深";
    for (int level = 1; name.size() <= 300; ++level)
        name += L"\\第" + std::to_wstring(level) + L"层很长的中文文件夹名称";
    return name;
}

using LongPathPass = WindowTest;

TEST_F(LongPathPass, RenamesTheFilesOfADeepFolderAndLogsItsPathsAsTheDialogsGaveThem) {
    const TempFolder folder(deepFolderName());
    ASSERT_GT(folder.path().native().size(), 300u);
    for (const wchar_t* name : {L"春节.jpg", L"元宵.jpg", L"2.jpg"}) folder.create(name);
    ASSERT_EQ(folder.content(L"春节.jpg"), "春节.jpg");

    dialogs.folders = {folder.utf8Path()};
    dialogs.fileChoices = {{folder.utf8Path("春节.jpg"), folder.utf8Path("元宵.jpg")}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");
    click("按钮4");

    EXPECT_EQ(folder.content(L"1.jpg"), "春节.jpg");
    EXPECT_EQ(folder.content(L"春节.jpg"), "(none)");
    // 2.jpg was there before: 元宵.jpg keeps its name, and neither file is lost.
    EXPECT_EQ(folder.content(L"元宵.jpg"), "元宵.jpg");
    EXPECT_EQ(folder.content(L"2.jpg"), "2.jpg");
    EXPECT_EQ(units().日志框.text(),
              "读取完成！\r\n共计指定2个文件\r\n"
              "\r\n错误：文件" +
                  folder.utf8Path("元宵.jpg") + "重命名为" + folder.utf8Path("2.jpg") +
                  "时出现错误。\r\n\r\n整理完成！\r\n");
    EXPECT_EQ(dialogs.boxes.back().text, "整理完成！");
}

using LongPathRead = RealDialogsWindowTest;

// The open-file dialog keeps its folder in a buffer of 260 characters; a deeper folder is
// refused with a message instead of being handed to it.
TEST_F(LongPathRead, AFolderTooDeepForTheDialogGetsAMessageAndReadsNothing) {
    const TempFolder folder(deepFolderName());
    folder.create(L"春节.jpg");
    ASSERT_TRUE(answerDialogOf([&] { click("按钮1"); }, showing(L"请选择要整理的文件夹"),
                               enterFolder(folder.path().wstring())));
    ASSERT_EQ(state.folderText.value_or(""), folder.utf8Path());
    std::wstring message;
    EXPECT_TRUE(
        answerDialogOf([&] { click("按钮2"); }, withCaption(L"信息："), noteMessageText(message)));
    EXPECT_EQ(message, L"文件夹的路径太长，文件对话框打不开它：\r\n" + folder.path().wstring());
    EXPECT_EQ(controlText("标签2"), L"0个文件");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
    EXPECT_EQ(folder.content(L"春节.jpg"), "春节.jpg");
}

}  // namespace
}  // namespace brelquin::test
