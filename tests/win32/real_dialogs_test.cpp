// The system's own dialogs, driven as a user drives them from a helper thread while the program
// waits in them: the open-file dialog, the folder picker and the message box.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <functional>

#include "frontends/win32/message_box.h"
#include "frontends/win32/wide_text.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class SystemDialogs : public RealDialogsWindowTest {
  protected:
    std::vector<std::string> openFiles(const std::wstring& typed, const TempFolder& folder,
                                       bool cancel = false) {
        std::vector<std::string> files;
        EXPECT_TRUE(answerDialogOf(
            [&] {
                files = pathsOf(dialogs.openFiles("请选择要整理的文件", "jpg文件|*.jpg|", 0,
                                                  folder.utf8Path()));
            },
            withCaption(L"请选择要整理的文件"),
            [&](HWND dialog) {
                setFileName(dialog, typed);
                pressButton(dialog, cancel ? IDCANCEL : IDOK);
            }));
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

// The filter limits what the dialog lists, not what it takes: a name typed in counts whatever its
// extension, and a long name whole. This one is as long as a Linux file system holds (255 bytes
// of UTF-8) and leaves its path within the MAX_PATH characters of the dialog.
TEST_F(SystemDialogs, TheOpenFileDialogTakesTypedNamesOutsideTheFilterAndLongNames) {
    TempFolder folder(L"相片");
    const std::wstring longName = std::wstring(70, L'长') + std::wstring(41, L'x') + L".jpg";
    for (const std::wstring& name : {std::wstring(L"c.txt"), std::wstring(L"d"), longName})
        folder.create(name);
    const std::string f = folder.utf8Path() + "\\";
    EXPECT_EQ(openFiles(L"c.txt", folder), (std::vector<std::string>{f + "c.txt"}));
    EXPECT_EQ(openFiles(L"\"d\" \"c.txt\" \"" + longName + L"\"", folder),
              (std::vector<std::string>{f + "d", f + "c.txt", f + utf8(longName)}));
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

// The dialog's file list, the shell's list view inside it.
HWND fileList(HWND dialog) {
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM lParam) -> BOOL {
            wchar_t kind[32] = {};
            GetClassNameW(child, kind, 32);
            if (std::wstring(kind) != L"SysListView32") return TRUE;
            *reinterpret_cast<HWND*>(lParam) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Mouse and keys as the system's input, from the helper thread, to whatever is under the pointer
// or has the focus in the dialog; made only where they reach the dialog `into`.
void mouseAt(HWND into, POINT screen, DWORD down, DWORD up, int clicks = 1) {
    const ::testing::AssertionResult reaches = clickReaches(into, screen);
    if (!reaches) {
        ADD_FAILURE() << reaches.message();
        return;
    }
    SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < clicks; ++i) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = down;
        SendInput(1, &input, sizeof input);
        input.mi.dwFlags = up;
        SendInput(1, &input, sizeof input);
    }
    Sleep(300);
}
void key(HWND into, WORD virtualKey, bool up) {
    const ::testing::AssertionResult reaches = keysReach(into);
    if (!reaches && !up) {
        ADD_FAILURE() << reaches.message();
        return;
    }
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}
void tap(HWND into, WORD virtualKey) {
    key(into, virtualKey, false);
    key(into, virtualKey, true);
    Sleep(300);
}
POINT centreOf(HWND window) {
    RECT at{};
    GetWindowRect(window, &at);
    return {(at.left + at.right) / 2, (at.top + at.bottom) / 2};
}
POINT itemCentre(HWND list, int item) {
    RECT at{LVIR_LABEL, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&at));
    POINT centre{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    ClientToScreen(list, &centre);
    return centre;
}

std::size_t selectedIn(HWND list) {
    return static_cast<std::size_t>(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
}

// Polls for up to a minute.
void waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) Sleep(100);
}

// A way a user confirms a choice in the open-file dialog, given the dialog and its file list.
struct ConfirmingWay {
    const char* name;
    void (*confirm)(HWND dialog, HWND list);
};

const ConfirmingWay confirmingWays[] = {
    {"AClickOnTheOkButton",
     [](HWND dialog, HWND) {
         mouseAt(dialog, centreOf(GetDlgItem(dialog, IDOK)), MOUSEEVENTF_LEFTDOWN,
                 MOUSEEVENTF_LEFTUP);
     }},
    {"EnterInTheNameField",
     [](HWND dialog, HWND) {
         HWND field = GetDlgItem(dialog, cmb13);
         if (field == nullptr) field = GetDlgItem(dialog, edt1);
         mouseAt(dialog, centreOf(field), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
         tap(dialog, VK_END);
         tap(dialog, VK_RETURN);
     }},
    {"EnterInTheFileList", [](HWND dialog, HWND) { tap(dialog, VK_RETURN); }},
    {"ADoubleClickOnTheLastFileShiftHeld",
     [](HWND, HWND list) {
         // Shift goes down a moment before the click, as a person's hand does: a click sent
         // at once after it was once taken before the key, with Shift still up.
         key(list, VK_SHIFT, false);
         Sleep(300);
         mouseAt(list, itemCentre(list, 1499), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
         key(list, VK_SHIFT, true);
     }},
};

// One test per way, so that the test bundle's shards share out the slowest of the dialog tests.
class ConfirmingAChoice : public SystemDialogs,
                          public ::testing::WithParamInterface<ConfirmingWay> {};

// The whole folder of 1,500 files selected in the list by a click on the first and Shift+End, then
// confirmed: the choice is far over what the dialog's buffer holds at first, and comes back whole
// from the one dialog.
TEST_P(ConfirmingAChoice, GivesTheWholeChoiceOfAThousandAndFiveHundredFiles) {
    TempFolder folder(L"很多文件");
    std::vector<std::string> expected;
    for (int i = 0; i < 1500; ++i) {
        const std::wstring name =
            L"一个相当长的文件名称_编号" + std::to_wstring(10000 + i) + L"_abcdefghij.jpg";
        folder.create(name);
        expected.push_back(folder.utf8Path() + "\\" + utf8(name));
    }
    int opened = 0;
    std::size_t selected = 0;
    std::vector<std::string> files;
    EXPECT_TRUE(answerDialogOf(
        [&] {
            files = pathsOf(
                dialogs.openFiles("请选择要整理的文件", "jpg文件|*.jpg|", 0, folder.utf8Path()));
        },
        withCaption(L"请选择要整理的文件"),
        [&](HWND dialog) {
            ++opened;
            const HWND list = fileList(dialog);
            // The list fills and sorts itself after the dialog shows, and takes each selection
            // change in turn: each step waits until the list shows its effect.
            waitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1500; });
            Sleep(300);
            mouseAt(list, itemCentre(list, 0), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            waitFor([&] { return selectedIn(list) == 1; });
            key(list, VK_SHIFT, false);
            tap(list, VK_END);
            key(list, VK_SHIFT, true);
            waitFor([&] { return selectedIn(list) == 1500; });
            selected = selectedIn(list);
            GetParam().confirm(dialog, list);
            // The dialog checks each of the 1,500 names before it closes, which may take longer
            // than the answerer waits by itself.
            waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
        },
        60000));
    EXPECT_EQ(selected, 1500u);
    EXPECT_EQ(opened, 1);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, expected);
}

INSTANTIATE_TEST_SUITE_P(SystemDialogs, ConfirmingAChoice, ::testing::ValuesIn(confirmingWays),
                         [](const ::testing::TestParamInfo<ConfirmingWay>& way) {
                             return std::string(way.param.name);
                         });

TEST_F(SystemDialogs, TheOpenFileDialogOpensInTheFolderWithTheFilter) {
    TempFolder folder(L"相片");
    folder.create(L"a.jpg");
    std::wstring folderShown, filterShown;
    EXPECT_TRUE(answerDialogOf(
        [&] { dialogs.openFiles("请选择要整理的文件", "jpg文件|*.jpg|", 0, folder.utf8Path()); },
        withCaption(L"请选择要整理的文件"),
        [&](HWND dialog) {
            std::wstring path(MAX_PATH, L'\0');
            SendMessageW(dialog, CDM_GETFOLDERPATH, path.size(),
                         reinterpret_cast<LPARAM>(path.data()));
            folderShown = path.c_str();
            filterShown = windowText(GetDlgItem(dialog, 0x470 /* cmb1, the types */));
            pressButton(dialog, IDCANCEL);
        }));
    EXPECT_EQ(folderShown, folder.path().wstring());
    EXPECT_EQ(filterShown, L"jpg文件");
}

TEST_F(SystemDialogs, TheFolderPickerTakesATypedPathAndShowsItsTitle) {
    TempFolder folder(L"相片");
    std::string chosen;
    EXPECT_TRUE(answerDialogOf([&] { chosen = dialogs.browseForFolder("请选择要整理的文件夹"); },
                               showing(L"请选择要整理的文件夹"),
                               enterFolder(folder.path().wstring())));
    EXPECT_EQ(chosen, folder.utf8Path());
}

TEST_F(SystemDialogs, TheFolderPickerGivesNothingOnACancel) {
    std::string chosen = "(none)";
    EXPECT_TRUE(answerDialogOf([&] { chosen = dialogs.browseForFolder("请选择要整理的文件夹"); },
                               showing(L"请选择要整理的文件夹"),
                               [](HWND dialog) { pressButton(dialog, IDCANCEL); }));
    EXPECT_EQ(chosen, "");
}

TEST_F(SystemDialogs, TheUnitThatHadTheFocusHasItAgainAfterADialog) {
    SetFocus(control("编辑框3"));
    pump();
    EXPECT_TRUE(answerDialogOf([&] { dialogs.messageBox("未选择文件夹"); }, withCaption(L"信息："),
                               [](HWND box) { pressButton(box, IDOK); }));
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
        EXPECT_TRUE(answerDialogOf([&] { dialogs.messageBox("未选择文件夹", caption); },
                                   withCaption(shown),
                                   [&](HWND box) {
                                       owner = GetWindow(box, GW_OWNER);
                                       windowTakesInput = IsWindowEnabled(window()) != FALSE;
                                       icon = showsIcon(box);
                                       text = messageText(box);
                                       pressButton(box, IDOK);
                                   }));
        EXPECT_EQ(owner, nullptr);
        EXPECT_FALSE(icon);
        EXPECT_FALSE(windowTakesInput);  // modal for the whole program
        EXPECT_TRUE(IsWindowEnabled(window()));
        EXPECT_EQ(text, L"未选择文件夹");
    }
}

}  // namespace
}  // namespace brelquin::test
