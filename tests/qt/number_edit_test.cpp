// The start-number box: what typing, an input method and pasting put into it, and how it is
// rewritten when it loses the focus.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>

#include "frontends/qt/number_edit.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// Each test starts with the box focused and empty. The base set-up runs first, since the box is
// looked up among the units afterwards.
class StartNumberBox : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        box = unit<QLineEdit>("编辑框5");
        box->setFocus();
        box->clear();
    }
    // Moves the focus to another box, so the start-number box gets a genuine focus-out event.
    void leave() { unit("编辑框3")->setFocus(); }
    // Delivers the text as an input method does, without any key event, so a filter on key presses
    // alone would miss it.
    void commitThroughInputMethod(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
    QLineEdit* box = nullptr;
};

TEST_F(StartNumberBox, TypingKeepsOnlyDigitsAndMinus) {
    // The filter judges single characters, not whether the result is a number: "12-3" keeps its
    // inner minus.
    const std::pair<const char*, const char*> cases[] = {
        {"a", ""}, {" ", ""}, {"1a2", "12"}, {"12-3", "12-3"}, {"x-y7", "-7"}, {"+5", "5"},
    };
    for (auto [typed, shown] : cases) {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(typed));
        EXPECT_EQ(box->text().toStdString(), shown) << typed;
    }
    box->clear();
    // From "123", Backspace leaves "12", and Delete at the start leaves "2".
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "2") << "editing keys work as usual";
}

TEST_F(StartNumberBox, InputMethodTextIsFilteredToo) {
    // The three commits add up: "34" from the first, nothing from the second, then "-".
    commitThroughInputMethod(QStringLiteral("3五4"));
    commitThroughInputMethod(QStringLiteral("１２"));  // full-width digits are not "0"-"9"
    commitThroughInputMethod(QStringLiteral("-"));
    EXPECT_EQ(box->text(), "34-");
}

TEST_F(StartNumberBox, PastedTextIsNotFilteredButRewrittenOnLeaving) {
    QApplication::clipboard()->setText(QStringLiteral("12-3x"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "12-3x");
    leave();
    // Reading stops at the first character that cannot continue the number, here the second-last
    // but one: "12-3x" gives 12.
    EXPECT_EQ(box->text(), "12");
}

// Full-width digits can only be pasted; leaving the box must not turn them into 0.
TEST_F(StartNumberBox, PastedFullWidthDigitsKeepTheirValueWhenAButtonIsClicked) {
    QApplication::clipboard()->setText(QStringLiteral("１０"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The state is filled directly instead of through the dialogs, so the button has to be enabled
    // by hand below.
    state.currentFiles = TextList(std::vector<std::string>{"/相片/a.jpg"});
    state.extensionText = "jpg";
    units().按钮3.setDisabled(false);
    // The click takes the focus from the box, and the new name is built from the number 10.
    click("按钮3");
    EXPECT_EQ(box->text(), "10");
    EXPECT_EQ(units().编辑框4.text(), "/相片/10.jpg\r\n");
}

TEST_F(StartNumberBox, LeavingRewritesTheTextOnlyWhenItDoesNotReadSoAlready) {
    // Leading zeros go, a value of zero or a lone minus leaves the box empty, and numbers beyond
    // 32 bits stop at the nearest limit.
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"},
        {"-0", ""},
        {"-", ""},
        {"", ""},
        {"99999999999", "2147483647"},
        {"-99999999999", "-2147483648"},
        {"-7", "-7"},
    };
    for (auto [typed, after] : cases) {
        // leave() took the focus away in the round before; without it back, the next leave() would
        // cause no focus-out.
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(typed));
        leave();
        EXPECT_EQ(box->text().toStdString(), after) << typed;
    }
    box->setFocus();
    box->setText("15");
    // Created after setText, so only a change made by leaving would be counted.
    QSignalSpy changes(box, &QLineEdit::textChanged);
    leave();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(StartNumberBox, ItsOwnContextMenuDoesNotRewriteIt) {
    QTest::keyClicks(box, "-");
    // Sent by hand with the popup reason while the box keeps the real focus, so leave() below
    // still counts as a true departure.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &toMenu);
    EXPECT_EQ(box->text(), "-") << "the user may still paste the digits after the sign";
    leave();
    EXPECT_EQ(box->text(), "");
}

using StartNumberBoxAndButtons = WindowTest;

TEST_F(StartNumberBoxAndButtons, AClickedButtonFindsTheRewrittenText) {
    auto* box = unit<QLineEdit>("编辑框5");
    QString seen;
    // Runs inside the click, while the folder dialog is open, and so records what the box held by
    // then.
    dialogs.whileFolderDialogOpen = [&] { seen = box->text(); };
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "007");
    click("按钮1");
    // Makes sure that the dialog did open.
    ASSERT_EQ(dialogs.folderTitles.size(), 1u);
    EXPECT_EQ(seen, "7");
}

}  // namespace
}  // namespace brelquin::test
