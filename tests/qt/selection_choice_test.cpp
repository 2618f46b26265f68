// Choosing the folder on 按钮1 and the extension in 列表框1, through the window.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class FolderChoice : public WindowTest {
  protected:
    QColor folderBoxColour() { return unit<QLineEdit>("编辑框1")->palette().color(QPalette::Text); }
};

TEST_F(FolderChoice, ACancelLeavesAnEmptyBlackBoxAnEmptyFolderAndReadingEnabled) {
    dialogs.folderAnswers = {""};
    click("按钮1");
    EXPECT_EQ(state.folderText, "");
    EXPECT_EQ(units().编辑框1.text(), "");
    EXPECT_EQ(folderBoxColour(), QColor(Qt::black));
    EXPECT_TRUE(enabled("按钮2"));
}

TEST_F(FolderChoice, SpaceOnTheFocusedButtonChoosesToo) {
    dialogs.folderAnswers = {"/k"};
    auto* button = unit<QPushButton>("按钮1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(state.folderText, "/k");
}

class ExtensionChoice : public WindowTest {
  protected:
    QListWidget* list() { return unit<QListWidget>("列表框1"); }
    QLineEdit* extensionBox() { return unit<QLineEdit>("编辑框3"); }
    void clickItem(const char* text) {
        const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        list()->scrollToItem(found.front());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(found.front()).center());
    }
    QString selected() {
        const QList<QListWidgetItem*> items = list()->selectedItems();
        return items.isEmpty() ? QString() : items.front()->text();
    }
};

TEST_F(ExtensionChoice, AClickedItemReplacesTheBoxAndTypingLastsUntilTheNextChange) {
    clickItem("html");
    EXPECT_EQ(units().编辑框3.text(), "html");
    clickItem("bmp");
    EXPECT_EQ(units().编辑框3.text(), "bmp");

    QTest::mouseClick(extensionBox(), Qt::LeftButton);
    QTest::keyClick(extensionBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(extensionBox(), "tif");
    EXPECT_EQ(units().编辑框3.text(), "tif");
    EXPECT_EQ(selected(), "bmp");  // typing leaves the selection alone

    clickItem("bmp");  // no change of the selection: the typed text stays
    EXPECT_EQ(units().编辑框3.text(), "tif");
    clickItem("gif");
    EXPECT_EQ(units().编辑框3.text(), "gif");
}

TEST_F(ExtensionChoice, ArrowKeysWriteEachNewlySelectedItemInTurn) {
    clickItem("rar");
    std::vector<std::string> seen;
    QObject::connect(extensionBox(), &QLineEdit::textChanged,
                     [&](const QString& text) { seen.push_back(text.toStdString()); });
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(list(), key);
    EXPECT_EQ(seen, (std::vector<std::string>{"zip", "doc", "zip", "html", "jpg"}));
    EXPECT_EQ(selected(), "jpg");
}

// As in a list box of one choice, the user cannot clear the choice once made: the extension box
// keeps it.
TEST_F(ExtensionChoice, TheChoiceCannotBeClearedByCtrlClickCtrlSpaceOrAClickBesideTheItems) {
    clickItem("html");
    units().编辑框3.setText("typed");  // a selection change would overwrite it
    QListWidgetItem* html = list()->findItems("html", Qt::MatchExactly).front();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list()->visualItemRect(html).center());
    QTest::keyClick(list(), Qt::Key_Space, Qt::ControlModifier);
    // Scrolled to the end, the list shows a strip without items under the last one.
    list()->scrollToBottom();
    const QPoint belowTheItems(2, list()->visualItemRect(html).bottom() + 1);
    ASSERT_TRUE(list()->viewport()->rect().contains(belowTheItems));
    ASSERT_EQ(list()->itemAt(belowTheItems), nullptr);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, belowTheItems);
    EXPECT_EQ(selected(), "html");
    EXPECT_EQ(units().编辑框3.text(), "typed");
}

}  // namespace
}  // namespace brelquin::test
