// Reading the file list on 按钮2 through the real window: what the user types into 编辑框3 and
// Space on the focused button reach the read.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using ReadList = WindowTest;

TEST_F(ReadList, TheTypedExtensionAndSpaceOnTheFocusedButtonStartTheRead) {
    dialogs.folderAnswers = {"/p"};
    dialogs.openFilesAnswers = {{"/p/b.jpg"}};
    click("按钮1");
    auto* box = unit<QLineEdit>("编辑框3");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, " jpg ");
    // On by Tab through 列表框1 and 编辑框2 to 按钮2, then Space.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusInWindow(), "按钮2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    ASSERT_EQ(dialogs.openFilesCalls.size(), 1u);
    EXPECT_EQ(dialogs.openFilesCalls.front().filter, " jpg 文件|*. jpg |");
    EXPECT_EQ(units().编辑框2.text(), "/p/b.jpg\r\n");
    EXPECT_FALSE(enabled("按钮2"));
}

}  // namespace
}  // namespace brelquin::test
