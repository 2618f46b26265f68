// The start-number box: what typing keeps, what pasting keeps, and what the box shows once it
// loses the focus. The tests that paste leave the clipboard as they found it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/saved_clipboard.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

struct Entry {
    const wchar_t* typed;  // typed key by key into the emptied box
    const wchar_t* kept;   // what the box holds then
    const wchar_t* after;  // what it shows once the focus has gone
};

class NumberBoxTyping : public WindowTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(NumberBoxTyping, KeepsDigitsAndMinusAndRewritesOnFocusLoss) {
    click("编辑框5");
    SendMessageW(control("编辑框5"), EM_SETSEL, 0, -1);
    press(VK_DELETE);
    type(GetParam().typed);
    EXPECT_EQ(controlText("编辑框5"), GetParam().kept);
    press(VK_TAB);
    EXPECT_NE(focused(), "编辑框5");
    EXPECT_EQ(controlText("编辑框5"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberBoxTyping,
                         ::testing::Values(Entry{L"007", L"007", L"7"},
                                           Entry{L"a1 b2", L"12", L"12"}, Entry{L"-0", L"-0", L""},
                                           Entry{L"-", L"-", L""}, Entry{L"", L"", L""},
                                           Entry{L"99999999999", L"99999999999", L"2147483647"},
                                           Entry{L"-99999999999", L"-99999999999", L"-2147483648"},
                                           Entry{L"１２", L"", L""}, Entry{L"+5", L"5", L"5"},
                                           Entry{L"3-4", L"3-4", L"3"}));

void putOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring clipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, HoldsWhatItHeldBeforeOnceATestThatPastesIsOver) {
    const UINT ownFormat = RegisterClipboardFormatW(L"BrelquinTestFormat");
    putOnClipboard(nullptr, L"the user's text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HGLOBAL own = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(own), "abc", 3);
    GlobalUnlock(own);
    SetClipboardData(ownFormat, own);
    CloseClipboard();
    {
        const SavedClipboard saved(nullptr);
        putOnClipboard(nullptr, L"x9");
        ASSERT_EQ(clipboardText(), L"x9");
    }
    EXPECT_EQ(clipboardText(), L"the user's text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(ownFormat);
    ASSERT_NE(data, nullptr) << "another program's format is gone";
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(data)), 3), "abc");
    GlobalUnlock(data);
    CloseClipboard();
}

class NumberBox : public WindowTest {
    const SavedClipboard saved_{nullptr};
};

TEST_F(NumberBox, PastedTextIsKeptAsItIsUntilTheFocusGoes) {
    for (auto [pasted, after] : {std::pair{L"12-3", L"12"}, std::pair{L" +42x", L"42"},
                                 std::pair{L"abc", L""}, std::pair{L"１２３", L"123"}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pasted)));
        click("编辑框5");
        SendMessageW(control("编辑框5"), EM_SETSEL, 0, -1);
        putOnClipboard(window(), pasted);
        SendMessageW(control("编辑框5"), WM_PASTE, 0, 0);
        EXPECT_EQ(controlText("编辑框5"), pasted);
        click("编辑框3");
        EXPECT_EQ(controlText("编辑框5"), after);
    }
}

TEST_F(NumberBox, CtrlVPastesToo) {
    click("编辑框5");
    SendMessageW(control("编辑框5"), EM_SETSEL, 0, -1);
    putOnClipboard(window(), L"x9");
    ASSERT_TRUE(keysReach(window()));
    INPUT control{};
    control.type = INPUT_KEYBOARD;
    control.ki.wVk = VK_CONTROL;
    sendInput(control);
    press('V');
    control.ki.dwFlags = KEYEVENTF_KEYUP;
    sendInput(control);
    pump();
    EXPECT_EQ(controlText("编辑框5"), L"x9");
}

TEST_F(NumberBox, AButtonClickRewritesTheBoxBeforeItsActionReadsIt) {
    dialogs.folders = {"C:\\f"};
    dialogs.fileChoices = {{"C:\\f\\a.jpg"}};
    units().编辑框3.setText("jpg");
    click("按钮1");
    click("按钮2");
    click("编辑框5");
    SendMessageW(control("编辑框5"), EM_SETSEL, 0, -1);
    type(L"007");
    click("按钮3");
    EXPECT_EQ(controlText("编辑框5"), L"7");
    EXPECT_EQ(units().编辑框4.text(), "C:\\f\\7.jpg\r\n");
}

TEST_F(NumberBox, ATextThatAlreadyReadsSoIsNotWrittenBack) {
    click("编辑框5");
    SendMessageW(control("编辑框5"), EM_SETSEL, 1, 1);  // the caret after the "1"
    SendMessageW(control("编辑框5"), EM_SETMODIFY, TRUE, 0);
    click("编辑框3");
    // A rewrite would have set the text anew, which clears the modified flag.
    EXPECT_TRUE(SendMessageW(control("编辑框5"), EM_GETMODIFY, 0, 0));
    EXPECT_EQ(controlText("编辑框5"), L"1");
}

}  // namespace
}  // namespace brelquin::test
