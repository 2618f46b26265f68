// The keys at window level and the focus: Tab order, Esc from every kind of unit, Enter starting
// nothing wherever Tab and Shift+Tab have put the focus, disabled buttons out of reach, and where
// the focus goes when a button is disabled. No input is made while another window is in front.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using Keyboard = WindowTest;

TEST_F(Keyboard, TabVisitsTheUnitsThatTakeTheFocusInOrderAndShiftTabGoesBack) {
    // With every button enabled, as after a folder choice and a read and a preview.
    for (Button* b : {&units().按钮2, &units().按钮3, &units().按钮4}) b->setDisabled(false);
    const std::vector<std::string> order = {"编辑框1", "按钮1", "编辑框3", "列表框1",
                                            "编辑框2", "按钮2", "编辑框5", "编辑框4",
                                            "按钮3",   "按钮4", "日志框"};
    EXPECT_EQ(focused(), order.front());
    for (std::size_t i = 1; i <= order.size(); ++i) {
        press(VK_TAB);
        EXPECT_EQ(focused(), order[i % order.size()]) << "after " << order[i - 1];
    }
    ASSERT_TRUE(keysReach(window()));
    INPUT shift{};
    shift.type = INPUT_KEYBOARD;
    shift.ki.wVk = VK_SHIFT;
    sendInput(shift);
    press(VK_TAB);
    shift.ki.dwFlags = KEYEVENTF_KEYUP;
    sendInput(shift);
    pump();
    EXPECT_EQ(focused(), order.back());
}

TEST_F(Keyboard, TabSkipsDisabledButtons) {
    ASSERT_EQ(focused(), "编辑框1");
    for (int i = 0; i < 3; ++i) press(VK_TAB);
    ASSERT_EQ(focused(), "列表框1");
    press(VK_TAB);
    EXPECT_EQ(focused(), "编辑框2");
    press(VK_TAB);
    EXPECT_EQ(focused(), "编辑框5");  // not the disabled 按钮2
    press(VK_TAB);
    press(VK_TAB);
    EXPECT_EQ(focused(), "日志框");  // past the disabled 按钮3 and 按钮4
}

class EscapeFrom : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscapeFrom, ClosesTheWindowWithExitCodeZero) {
    SetFocus(control(GetParam()));
    pump();
    ASSERT_EQ(focused(), GetParam());
    press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window()));
    EXPECT_TRUE(quit);
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfUnit, EscapeFrom,
                         ::testing::Values("编辑框1", "编辑框5", "列表框1", "编辑框2", "日志框",
                                           "按钮1"));

// What any action would change: the log, the dialogs and boxes it opens, the buttons' states.
struct Traces {
    std::string log;
    std::size_t folderDialogs, fileDialogs, boxes;
    bool enabled[4];
    friend bool operator==(const Traces&, const Traces&) = default;
};

class EnterAndSpace : public WindowTest {
  protected:
    Traces traces() {
        Traces t{units().日志框.text(),
                 dialogs.folderTitles.size(),
                 dialogs.openFilesCalls.size(),
                 dialogs.boxes.size(),
                 {}};
        for (int i = 0; i < 4; ++i) t.enabled[i] = enabled(kButtons[i]);
        return t;
    }
    // Tab, or Shift+Tab, pressed `times` times.
    void tab(int times, bool backwards) {
        ASSERT_TRUE(keysReach(window()));
        INPUT shift{};
        shift.type = INPUT_KEYBOARD;
        shift.ki.wVk = VK_SHIFT;
        if (backwards) sendInput(shift);
        for (int i = 0; i < times; ++i) press(VK_TAB);
        shift.ki.dwFlags = KEYEVENTF_KEYUP;
        if (backwards) sendInput(shift);
        pump();
    }
    void expectNoDefaultButton() {
        for (const char* b : kButtons) {
            EXPECT_NE(GetWindowLongPtrW(control(b), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON)
                << b << " became the default button";
            EXPECT_FALSE(SendMessageW(control(b), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) << b;
        }
    }
    static constexpr const char* kButtons[] = {"按钮1", "按钮2", "按钮3", "按钮4"};
};

struct TabPath {
    const char* button;
    int tabs;      // from 编辑框1, where the focus is at start, with every button enabled
    int backTabs;  // the same with Shift+Tab
    friend void PrintTo(const TabPath& p, std::ostream* out) { *out << p.button; }
};

class EnterOn : public EnterAndSpace, public ::testing::WithParamInterface<TabPath> {};

// The dialog manager makes a push button the default one when Tab reaches it, and Return would
// then click it. Each button is reached by Tab and by Shift+Tab, past the others, as a user does.
TEST_P(EnterOn, AButtonReachedByTabOrShiftTabStartsNothingAndSpaceThenClicksIt) {
    for (Button* b : {&units().按钮2, &units().按钮3, &units().按钮4}) b->setDisabled(false);
    ASSERT_EQ(focused(), "编辑框1");
    const Traces before = traces();
    for (const auto& [backwards, times] :
         {std::pair{false, GetParam().tabs}, std::pair{true, GetParam().backTabs}}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        tab(times, backwards);
        ASSERT_EQ(focused(), GetParam().button);
        expectNoDefaultButton();
        press(VK_RETURN);
        EXPECT_EQ(traces(), before) << "Return started an action";
        EXPECT_TRUE(IsWindow(window()));
        EXPECT_EQ(focused(), GetParam().button);
        tab(times, !backwards);  // back to 编辑框1
    }
    tab(GetParam().tabs, false);
    press(VK_SPACE);
    EXPECT_NE(traces(), before) << "Space did not click " << GetParam().button;
}

INSTANTIATE_TEST_SUITE_P(EachButton, EnterOn,
                         ::testing::Values(TabPath{"按钮1", 1, 10}, TabPath{"按钮2", 5, 6},
                                           TabPath{"按钮3", 8, 3}, TabPath{"按钮4", 9, 2}));

// The whole way a user takes: after the preview, Tab reaches 开始整理 and Return is pressed.
TEST_F(EnterAndSpace, ReturnAfterThePreviewAndTabToTheStartButtonRenamesNothing) {
    dialogs.folders = {"C:\\相片"};
    dialogs.fileChoices = {{"C:\\相片\\a.jpg", "C:\\相片\\b.jpg"}};
    click("按钮1");
    click("按钮2");
    click("按钮3");
    ASSERT_EQ(focused(), "编辑框4");
    press(VK_TAB);
    ASSERT_EQ(focused(), "按钮4");
    const Traces before = traces();
    press(VK_RETURN);
    EXPECT_EQ(traces(), before) << "Return started the pass";
    expectNoDefaultButton();
    press(VK_SPACE);
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_EQ(dialogs.boxes.back().text, "整理完成！");
}

TEST_F(Keyboard, SpaceOnAButtonClicksIt) {
    ASSERT_EQ(focused(), "编辑框1");
    press(VK_TAB);
    ASSERT_EQ(focused(), "按钮1");
    press(VK_SPACE);
    EXPECT_EQ(dialogs.folderTitles.size(), 1u);
    EXPECT_TRUE(enabled("按钮2"));
}

TEST_F(Keyboard, ADisabledButtonTakesNoClickAndNoFocus) {
    const std::string before = focused();
    click("按钮2");
    EXPECT_TRUE(dialogs.openFilesCalls.empty());
    EXPECT_TRUE(dialogs.boxes.empty());  // the read would have said that no folder was chosen
    EXPECT_EQ(focused(), before);
    SetFocus(control("按钮3"));
    EXPECT_NE(focused(), "按钮3");
}

struct Disabling {
    const char* button;
    const char* takesFocus;
    friend void PrintTo(const Disabling& d, std::ostream* out) { *out << d.button; }
};

class FocusAfter : public WindowTest, public ::testing::WithParamInterface<Disabling> {};

// Each button is clicked with the mouse, which gives it the focus, and its own action disables
// it; a Space pressed right after must not start the next step.
TEST_P(FocusAfter, TheActionThatDisablesItsButtonAStraySpaceStartsNothing) {
    dialogs.folders = {"C:\\相片"};
    dialogs.fileChoices = {{"C:\\相片\\a.jpg", "C:\\相片\\b.jpg"}};
    click("按钮1");
    for (const char* button : {"按钮2", "按钮3", "按钮4"}) {
        click(button);
        if (std::string(button) == GetParam().button) break;
    }
    EXPECT_FALSE(enabled(GetParam().button));
    EXPECT_EQ(focused(), GetParam().takesFocus);
    const std::string log = units().日志框.text();
    const std::size_t boxes = dialogs.boxes.size();
    press(VK_SPACE);
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(focused(), GetParam().takesFocus);
}

INSTANTIATE_TEST_SUITE_P(EachButton, FocusAfter,
                         ::testing::Values(Disabling{"按钮2", "编辑框2"},
                                           Disabling{"按钮3", "编辑框4"},
                                           Disabling{"按钮4", "日志框"}));

TEST_F(Keyboard, ArrowKeysInTheListRunTheExtensionChoiceForEachItem) {
    SetFocus(control("列表框1"));
    press(VK_DOWN);
    EXPECT_EQ(units().编辑框3.text(), "jpg");
    press(VK_DOWN);
    EXPECT_EQ(units().编辑框3.text(), "bmp");
    press(VK_END);
    EXPECT_EQ(units().编辑框3.text(), "html");
    press(VK_UP);
    EXPECT_EQ(units().编辑框3.text(), "htm");
}

class ListClicks : public WindowTest {
  protected:
    // A left click in the middle of the list's item.
    void clickItem(int item) {
        const HWND list = control("列表框1");
        RECT at{};
        SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&at));
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&at), 2);
        clickAt({(at.left + at.right) / 2, (at.top + at.bottom) / 2});
    }
};

TEST_F(ListClicks, AClickInTheListRunsTheExtensionChoice) {
    units().编辑框3.setText("typed");
    clickItem(2);
    EXPECT_EQ(units().编辑框3.text(), "gif");
    EXPECT_EQ(units().列表框1.currentSelection(), 2);
}

// The list reports a click on its selected item as a change of the selection too; the choice runs
// only when the selection changed, so a name typed after it stays.
TEST_F(ListClicks, AClickOnTheSelectedExtensionKeepsWhatWasTypedAfterIt) {
    clickItem(0);
    ASSERT_EQ(units().编辑框3.text(), "jpg");
    click("编辑框3");
    press(VK_END);
    for (int i = 0; i < 3; ++i) press(VK_BACK);
    type(L"tif");
    ASSERT_EQ(units().编辑框3.text(), "tif");
    clickItem(0);
    EXPECT_EQ(units().编辑框3.text(), "tif");
    EXPECT_EQ(units().列表框1.currentSelection(), 0);
    clickItem(1);  // another extension still runs it
    EXPECT_EQ(units().编辑框3.text(), "bmp");
}

// A window of another kind over the whole test window, in front: what reaches it is counted.
class CoveringWindow {
  public:
    explicit CoveringWindow(HWND over) {
        WNDCLASSW kind{};
        kind.lpfnWndProc = countInput;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.lpszClassName = L"BrelquinTestCover";
        RegisterClassW(&kind);
        RECT at{};
        GetWindowRect(over, &at);
        window_ = CreateWindowExW(WS_EX_TOPMOST, kind.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                  at.left, at.top, at.right - at.left, at.bottom - at.top, nullptr,
                                  nullptr, kind.hInstance, nullptr);
        SetForegroundWindow(window_);
        inputs() = 0;
    }
    ~CoveringWindow() { DestroyWindow(window_); }
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;
    HWND handle() const { return window_; }
    static int& inputs() {
        static int count = 0;
        return count;
    }

  private:
    static LRESULT CALLBACK countInput(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_KEYDOWN || message == WM_CHAR || message == WM_LBUTTONDOWN) ++inputs();
        return DefWindowProcW(w, message, wParam, lParam);
    }
    HWND window_ = nullptr;
};

// Input is made only where it reaches the test's window: with another window in front, neither
// a key nor a click is made, and the test fails saying so.
TEST_F(Keyboard, NoKeyOrClickIsMadeWhileAnotherWindowIsInFront) {
    const CoveringWindow cover(window());
    pump();
    ASSERT_EQ(GetForegroundWindow(), cover.handle());
    for (const auto& [what, make] :
         {std::pair<const char*, std::function<void()>>{"key", [&] { press('7'); }},
          {"typing", [&] { type(L"7"); }},
          {"click", [&] { click("按钮1"); }}}) {
        SCOPED_TRACE(what);
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            make();
        }
        pump();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("in front"),
                  std::string::npos)
            << failures.GetTestPartResult(0).message();
        EXPECT_EQ(CoveringWindow::inputs(), 0) << "the input reached the window in front";
    }
}

}  // namespace
}  // namespace brelquin::test
