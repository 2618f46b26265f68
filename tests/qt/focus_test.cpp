// Where the keyboard focus goes when an action disables the button that was clicked: to the box
// that the action has just filled, so that a stray key press never starts the next step.

#include <QApplication>
#include <QPushButton>
#include <QWindow>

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

// A button that loses its enabled state without having the focus leaves the focus where it is.
TEST_F(FocusAfterAnAction, StaysPutWhenTheDisabledButtonDidNotHaveIt) {
    units().按钮3.setDisabled(false);
    unit("编辑框5")->setFocus();
    units().按钮3.setDisabled(true);
    EXPECT_EQ(QApplication::focusWidget(), unit("编辑框5"));
}

}  // namespace
}  // namespace brelquin::test
