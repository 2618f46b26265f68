// The system's own dialogs, driven as a user drives them from a helper thread while the program
// waits in them: the open-file dialog, the folder picker and the message box.

#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include "frontends/win32/message_box.h"
#include "frontends/win32/wide_text.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class SystemDialogs : public WindowFixture {
  protected:
    SystemDialogs() : WindowFixture(true) {}

    std::vector<std::string> openFiles(const std::wstring& typed, const TempFolder& folder,
                                       bool cancel = false) {
        DialogAnswerer answer(withCaption(L"请选择要整理的文件"), [&](HWND dialog) {
            setFileName(dialog, typed);
            pressButton(dialog, cancel ? IDCANCEL : IDOK);
        });
        auto files =
            dialogs().openFiles("请选择要整理的文件", "jpg文件|*.jpg|", 0, folder.utf8Path());
        answer.wait();
        EXPECT_TRUE(answer.finished());
        return files;
    }
};

TEST_F(SystemDialogs, TheOpenFileDialogGivesFullPathsInItsOrder) {
    TempFolder folder(L"相片");
    for (const wchar_t* name : {L"a.jpg", L"b.jpg", L"照片（一）.jpg", L"𠀀.jpg"})
        folder.create(name);
    const std::string f = folder.utf8Path() + "\\";
    EXPECT_EQ(
        openFiles(L"\"b.jpg\" \"照片（一）.jpg\" \"a.jpg\" \"𠀀.jpg\"", folder),
        (std::vector<std::string>{f + "b.jpg", f + "照片（一）.jpg", f + "a.jpg", f + "𠀀.jpg"}));
    EXPECT_EQ(openFiles(L"照片（一）.jpg", folder),
              (std::vector<std::string>{f + "照片（一）.jpg"}));
}

TEST_F(SystemDialogs, TheOpenFileDialogGivesNothingOnACancel) {
    TempFolder folder(L"相片");
    folder.create(L"a.jpg");
    EXPECT_TRUE(openFiles(L"a.jpg", folder, true).empty());
}

TEST_F(SystemDialogs, TheOpenFileDialogTakesAChoiceFarOverSixtyKilobytes) {
    TempFolder folder(L"很多文件");
    std::wstring typed;
    std::vector<std::string> expected;
    for (int i = 0; i < 1500; ++i) {
        const std::wstring name =
            L"一个相当长的文件名称_编号" + std::to_wstring(10000 + i) + L"_abcdefghij.jpg";
        folder.create(name);
        typed += L"\"" + name + L"\" ";
        expected.push_back(folder.utf8Path() + "\\" + utf8(name));
    }
    std::size_t bytes = 0;
    for (const std::string& path : expected) bytes += path.size();
    ASSERT_GT(bytes, 150000u);
    EXPECT_EQ(openFiles(typed, folder), expected);
}

TEST_F(SystemDialogs, TheOpenFileDialogOpensInTheFolderWithTheFilter) {
    TempFolder folder(L"相片");
    folder.create(L"a.jpg");
    std::wstring folderShown, filterShown;
    DialogAnswerer answer(withCaption(L"请选择要整理的文件"), [&](HWND dialog) {
        std::wstring path(MAX_PATH, L'\0');
        SendMessageW(dialog, CDM_GETFOLDERPATH, path.size(), reinterpret_cast<LPARAM>(path.data()));
        folderShown = path.c_str();
        filterShown = windowText(GetDlgItem(dialog, 0x470 /* cmb1, the types */));
        pressButton(dialog, IDCANCEL);
    });
    dialogs().openFiles("请选择要整理的文件", "jpg文件|*.jpg|", 0, folder.utf8Path());
    answer.wait();
    EXPECT_TRUE(answer.finished());
    EXPECT_EQ(folderShown, folder.path().wstring());
    EXPECT_EQ(filterShown, L"jpg文件");
}

TEST_F(SystemDialogs, TheFolderPickerTakesATypedPathAndShowsItsTitle) {
    TempFolder folder(L"相片");
    DialogAnswerer answer(showing(L"请选择要整理的文件夹"), [&](HWND dialog) {
        setFolderName(dialog, folder.path().wstring());
        pressButton(dialog, IDOK);
    });
    EXPECT_EQ(dialogs().browseForFolder("请选择要整理的文件夹"), folder.utf8Path());
    answer.wait();
    EXPECT_TRUE(answer.finished());
}

TEST_F(SystemDialogs, TheFolderPickerGivesNothingOnACancel) {
    DialogAnswerer answer(showing(L"请选择要整理的文件夹"),
                          [&](HWND dialog) { pressButton(dialog, IDCANCEL); });
    EXPECT_EQ(dialogs().browseForFolder("请选择要整理的文件夹"), "");
    answer.wait();
    EXPECT_TRUE(answer.finished());
}

TEST_F(SystemDialogs, TheUnitThatHadTheFocusHasItAgainAfterADialog) {
    SetFocus(control("编辑框3"));
    pump();
    DialogAnswerer answer(withCaption(L"信息："), [&](HWND box) { pressButton(box, IDOK); });
    dialogs().messageBox("未选择文件夹");
    answer.wait();
    pump();
    EXPECT_EQ(focused(), "编辑框3");
}

TEST_F(SystemDialogs, MessageBoxesHaveNoOwnerNoIconOneButtonAndTheirCaption) {
    for (auto [caption, shown] :
         {std::pair<std::optional<std::string>, const wchar_t*>{std::nullopt, L"信息："},
          {"文件整理", L"文件整理"}}) {
        HWND owner = reinterpret_cast<HWND>(1);
        bool icon = true, windowTakesInput = true;
        std::wstring text;
        DialogAnswerer answer(withCaption(shown), [&](HWND box) {
            owner = GetWindow(box, GW_OWNER);
            windowTakesInput = IsWindowEnabled(window()) != FALSE;
            icon = showsIcon(box);
            text = messageText(box);
            pressButton(box, IDOK);
        });
        dialogs().messageBox("未选择文件夹", caption);
        answer.wait();
        EXPECT_TRUE(answer.finished());
        EXPECT_EQ(owner, nullptr);
        EXPECT_FALSE(icon);
        EXPECT_FALSE(windowTakesInput);  // modal for the whole program
        EXPECT_TRUE(IsWindowEnabled(window()));
        EXPECT_EQ(text, L"未选择文件夹");
    }
}

}  // namespace
}  // namespace brelquin::test
