// Reading the file list on 按钮2 through the real window: what the user types into 编辑框3 and
// Space on the focused button reach the read.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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

// What the user sees in 编辑框2: one line for each of the three files under "3个文件", also for
// names with line breaks in them.
TEST_F(ReadList, ShowsEachFileOnItsOneLine) {
    dialogs.folderAnswers = {"/p"};
    dialogs.openFilesAnswers = {{"/p/new\nline.jpg", "/p/b\u2028.jpg", "/p/c.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");

    EXPECT_EQ(unit<QLabel>("标签2")->text(), QStringLiteral("3个文件"));
    auto* box = unit<QPlainTextEdit>("编辑框2");
    EXPECT_EQ(box->toPlainText(),
              QStringLiteral("/p/new\u240Aline.jpg\n/p/b\u21B5.jpg\n/p/c.jpg\n"));
    // The lines as laid out on the screen, but for the empty one after the last line break.
    QStringList shown;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            text.remove(QChar::LineSeparator);
            if (!text.isEmpty()) shown << text;
        }
    }
    EXPECT_EQ(shown, QStringList({QStringLiteral("/p/new\u240Aline.jpg"),
                                  QStringLiteral("/p/b\u21B5.jpg"), QStringLiteral("/p/c.jpg")}));
}

}  // namespace
}  // namespace brelquin::test
