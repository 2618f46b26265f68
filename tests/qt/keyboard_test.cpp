// Where the keyboard focus goes when an action disables the button that was clicked: to the box
// that the action has just filled, so that a stray key press never starts the next step.

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

struct Step {
    const char* button;      // clicked with the mouse
    const char* focusAfter;  // the unit that holds the focus after the action
};

using FocusAfterAnAction = WindowTest;

TEST_F(FocusAfterAnAction, GoesToTheFilledBoxAndASpaceThenStartsNothing) {
    dialogs.folderAnswers = {"/不存在的文件夹"};
    dialogs.openFilesAnswers = {{"/不存在的文件夹/a.jpg", "/不存在的文件夹/b.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");

    const Step steps[] = {{"按钮2", "编辑框2"}, {"按钮3", "编辑框4"}, {"按钮4", "日志框"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        click(step.button);
        ASSERT_FALSE(unit<QPushButton>(step.button)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), unit(step.focusAfter))
            << QApplication::focusWidget()->objectName().toStdString();

        const State before = state;
        const std::string log = units().日志框.text();
        const std::size_t boxes = dialogs.messageBoxes.size();
        const std::size_t fileDialogs = dialogs.openFilesCalls.size();
        bool enabled[4];
        for (int i = 0; i < 4; ++i)
            enabled[i] = unit<QPushButton>(("按钮" + std::to_string(i + 1)).c_str())->isEnabled();

        // A key press as the user makes it, delivered to whatever has the focus.
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);

        EXPECT_EQ(units().日志框.text(), log) << "no action ran";
        EXPECT_EQ(dialogs.messageBoxes.size(), boxes);
        EXPECT_EQ(dialogs.openFilesCalls.size(), fileDialogs);
        EXPECT_EQ(state.newNames, before.newNames);
        EXPECT_EQ(state.currentFiles, before.currentFiles);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(unit<QPushButton>(("按钮" + std::to_string(i + 1)).c_str())->isEnabled(),
                      enabled[i])
                << "按钮" << i + 1;
    }
}

// What any action would change: the log, the dialogs and boxes it opens, the buttons' states.
struct Traces {
    std::string log;
    std::size_t folderDialogs, fileDialogs, boxes;
    std::vector<bool> enabled;
    friend bool operator==(const Traces&, const Traces&) = default;
};

struct TabPath {
    const char* button;
    int tabs;      // from 编辑框1, where the focus is at start, with every button enabled
    int backTabs;  // the same with Shift+Tab
    friend void PrintTo(const TabPath& p, std::ostream* out) { *out << p.button; }
};

class EnterOn : public WindowTest, public ::testing::WithParamInterface<TabPath> {
  protected:
    Traces traces() {
        Traces t{units().日志框.text(),
                 dialogs.folderTitles.size(),
                 dialogs.openFilesCalls.size(),
                 dialogs.messageBoxes.size(),
                 {}};
        for (const char* b : kButtons) t.enabled.push_back(enabled(b));
        return t;
    }
    // Keys as the window system delivers them, to whatever has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), k, modifiers);
    }
    void tab(int times, bool backwards) {
        for (int i = 0; i < times; ++i)
            backwards ? key(Qt::Key_Backtab, Qt::ShiftModifier) : key(Qt::Key_Tab);
    }
    static constexpr const char* kButtons[] = {"按钮1", "按钮2", "按钮3", "按钮4"};
};

// Each button reached by Tab and by Shift+Tab past the others, as a user does: Return and Enter
// start nothing there, and Space then clicks it.
TEST_P(EnterOn, AButtonReachedByTabOrShiftTabStartsNothingAndSpaceThenClicksIt) {
    for (Button* b : {&units().按钮2, &units().按钮3, &units().按钮4}) b->setDisabled(false);
    ASSERT_EQ(QApplication::focusWidget(), unit("编辑框1"));
    const Traces before = traces();
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        const int times = backwards ? GetParam().backTabs : GetParam().tabs;
        tab(times, backwards);
        ASSERT_EQ(QApplication::focusWidget(), unit(GetParam().button));
        for (const char* b : kButtons) EXPECT_FALSE(unit<QPushButton>(b)->isDefault()) << b;
        key(Qt::Key_Return);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(traces() == before) << "Return or Enter started an action";
        tab(times, !backwards);  // back to 编辑框1
    }
    tab(GetParam().tabs, false);
    key(Qt::Key_Space);
    EXPECT_FALSE(traces() == before) << "Space did not click the button";
}

INSTANTIATE_TEST_SUITE_P(EachButton, EnterOn,
                         ::testing::Values(TabPath{"按钮1", 1, 10}, TabPath{"按钮2", 5, 6},
                                           TabPath{"按钮3", 8, 3}, TabPath{"按钮4", 9, 2}));

// A button that loses its enabled state without having the focus leaves the focus where it is.
TEST_F(FocusAfterAnAction, StaysPutWhenTheDisabledButtonDidNotHaveIt) {
    units().按钮3.setDisabled(false);
    unit("编辑框5")->setFocus();
    units().按钮3.setDisabled(true);
    EXPECT_EQ(QApplication::focusWidget(), unit("编辑框5"));
}

}  // namespace
}  // namespace brelquin::test
