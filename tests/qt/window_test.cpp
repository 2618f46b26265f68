// The main window as it stands at start: every unit, and the keys that work at window level.

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <optional>

#include "core/window_description.h"
#include "frontends/qt/fonts.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// The Qt class that shows a unit of the description.
const char* qtClassOf(const UnitDescription& unit) {
    // A kind outside these cases ends in "", a class name that no widget inherits from, so the
    // check in EveryUnitHasItsKindPlaceTextFontAndColour fails for it.
    switch (unit.kind) {
        case UnitKind::EditBox:
            return unit.severalLines ? "QPlainTextEdit" : "QLineEdit";
        case UnitKind::Label:
            return "QLabel";
        case UnitKind::Button:
            return "QPushButton";
        case UnitKind::ListBox:
            return "QListWidget";
        case UnitKind::GroupBox:
            return "QGroupBox";
    }
    return "";
}

QColor qtColour(Colour colour) {  // 0x00BBGGRR
    // Red sits in the lowest byte, the reverse of Qt's 0xRRGGBB: 0x00FF8000 gives red 0, green
    // 0x80 and blue 0xFF.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The unit's place in the window's client area: a child's place is within its parent.
QRect inClientArea(const UnitDescription& unit) {
    Rect r = unit.geometry;
    // Adds the offset of one parent, so it holds for units directly in the window or in a frame
    // that is itself directly in the window. A child at (48, 32) in a frame at (500, 400) gives
    // (548, 432); its size is unchanged.
    if (const UnitDescription* parent = findUnit(unit.parent)) {
        r.left += parent->geometry.left;
        r.top += parent->geometry.top;
    }
    return QRect(r.left, r.top, r.width, r.height);
}

// The face that the desktop's default font resolves to, when it has Han glyphs of its own.
std::optional<QString> systemFaceWithHan() {
    const QFont system = QApplication::font();
    // QRawFont looks at this one face without font fallback, which would otherwise find the glyph
    // in some other installed font. One common character stands for Han glyphs in general.
    if (!QRawFont::fromFont(system).supportsCharacter(U'第')) return std::nullopt;
    // QFontInfo names the face really in use, which may differ from the family that the QFont asks
    // for.
    return QFontInfo(system).family();
}

QStringList acceptableFamilies(FontFace face) {
    // Each list holds names under which the face may be installed, on Windows or on Linux; one
    // match is enough.
    switch (face) {
        case FontFace::Song:
            return {"宋体", "SimSun", "Noto Serif CJK SC", "AR PL UMing CN"};
        case FontFace::Kai:
            return {"楷体_GB2312", "KaiTi_GB2312", "KaiTi", "AR PL UKai CN"};
        case FontFace::Hei:
            return {"黑体", "SimHei", "Noto Sans CJK SC"};
        case FontFace::HanGui:
        case FontFace::Default:
            // The two faces without a fixed family follow the desktop's font if it can draw
            // Chinese, and otherwise a list of their own. The answer thus changes with the
            // application font that StartState sets.
            if (const std::optional<QString> system = systemFaceWithHan()) return {*system};
            return {"宋体", "SimSun", "Noto Sans CJK SC", "AR PL UMing CN"};
    }
    return {};
}

QString textOf(QWidget* w) {
    if (auto* x = qobject_cast<QLineEdit*>(w)) return x->text();
    if (auto* x = qobject_cast<QPlainTextEdit*>(w)) return x->toPlainText();
    if (auto* x = qobject_cast<QLabel*>(w)) return x->text();
    if (auto* x = qobject_cast<QPushButton*>(w)) return x->text();
    if (auto* x = qobject_cast<QGroupBox*>(w)) return x->title();
    // Reached by list boxes. The null string compares equal to an empty one, so a unit described
    // without text still matches.
    return {};
}

QColor textColourOf(QWidget* w) {
    // Entry widgets draw on the Base colour and take the Text role; labels, buttons and frames are
    // compared by WindowText.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QListWidget*>(w))
        return w->palette().color(QPalette::Text);
    return w->palette().color(QPalette::WindowText);
}

// Whether every character of the text has a glyph in the font itself, not in a fallback face.
bool drawnInItsOwnFace(const QString& text, const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    // Split into whole code points, so a character beyond the basic plane is looked up as one and
    // not as two surrogates. An empty text passes.
    for (char32_t c : text.toUcs4())
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

using MainWindowAtStart = WindowTest;

// The start state under the desktop's own default font, and under one forced on the application:
// without Han glyphs (a desktop under a non-Chinese locale), or with them.
class StartState : public WindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        saved = QApplication::font();
        // Must come before WindowTest::SetUp(), which builds the window: its units choose their
        // fonts by the application font of that moment. A null parameter keeps the desktop's own
        // font.
        if (GetParam()) QApplication::setFont(QFont(GetParam()));
        WindowTest::SetUp();
    }
    void TearDown() override {
        // The window goes first, so that restoring the font does not touch its units. GoogleTest
        // calls TearDown() even after a fatal failure in SetUp(), so a forced font does not leak
        // into later tests.
        WindowTest::TearDown();
        QApplication::setFont(saved);
    }
    QFont saved;
};

INSTANTIATE_TEST_SUITE_P(SystemFonts, StartState,
                         ::testing::Values(nullptr, "DejaVu Sans", "Noto Sans CJK SC"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: "DejaVu Sans" becomes "DejaVuSans", and the null parameter
                             // gets a name of its own.
                             return info.param ? QString(info.param).remove(' ').toStdString()
                                               : std::string("Desktops");
                         });

TEST_P(StartState, EveryUnitHasItsKindPlaceTextFontAndColour) {
    if (GetParam()) {
        // Qt silently puts another face in place of a missing family. Without this check the test
        // could pass while trying a different font from the one it names.
        ASSERT_EQ(QFontInfo(QApplication::font()).family(), GetParam()) << "font not installed";
    }
    const std::optional<QString> systemWithHan = systemFaceWithHan();
    for (const UnitDescription& u : mainWindowDescription().units) {
        SCOPED_TRACE(std::string(u.name));
        QWidget* w = unit(std::string(u.name).c_str());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(qtClassOf(u))) << w->metaObject()->className();
        // mapTo() gives the place relative to the window even for a unit inside a frame, which
        // matches the sum that inClientArea() makes.
        EXPECT_EQ(QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()), inClientArea(u));
        // The length is passed along, so the conversion does not depend on a terminating NUL.
        EXPECT_EQ(textOf(w), QString::fromUtf8(u.text.data(), std::ssize(u.text)));
        EXPECT_EQ(w->isEnabled(), !u.disabled);
        EXPECT_TRUE(w->isVisible());
        const QFontInfo font(w->font());
        EXPECT_TRUE(acceptableFamilies(u.font.face).contains(font.family()))
            << font.family().toStdString();
        // Three cases for the size: a height in the description is binding; without one, a desktop
        // font lacking Han glyphs ("DejaVu Sans") means 12 pixels; one that has them ("Noto Sans
        // CJK SC") must be taken over unchanged.
        if (u.font.pixelHeight) {
            EXPECT_EQ(w->font().pixelSize(), u.font.pixelHeight);
        } else if (!systemWithHan) {
            EXPECT_EQ(w->font().pixelSize(), 12) << "the size of Chinese Windows' GUI font";
        } else {
            EXPECT_EQ(w->font(), QApplication::font());
        }
        // An accepted family name alone does not show that the text is drawn in it, since Qt fills
        // in missing glyphs from other faces without notice.
        EXPECT_TRUE(drawnInItsOwnFace(textOf(w), w->font())) << font.family().toStdString();
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
        if (u.textColour) {  // none: buttons draw their captions in the platform's colours
            EXPECT_EQ(textColourOf(w), qtColour(*u.textColour));
        }
    }
}

TEST_F(MainWindowAtStart, UnitsLieAboveTheFramesAndTheCreditLabelIsTheFramesChild) {
    auto* credit = unit<QLabel>("标签5");
    EXPECT_EQ(credit->parentWidget(), unit("分组框1"));
    // Relative to the frame, not to the window, because the label is the frame's child.
    EXPECT_EQ(credit->geometry(), QRect(48, 32, 264, 96));
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_EQ(credit->alignment(), Qt::AlignCenter);

    const QObjectList& children = window->children();
    // Start values beyond either end of the list, so that the first frame and the first other
    // widget replace them.
    qsizetype highestFrame = -1, lowestUnit = children.size();
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Children that are not widgets have no place in the stacking order.
        if (!children[i]->isWidgetType()) continue;
        if (qobject_cast<QGroupBox*>(children[i]))
            highestFrame = std::max(highestFrame, i);
        else
            lowestUnit = std::min(lowestUnit, i);
    }
    // For children in the order frame, label, frame, button the values are 2 and 1, and the test
    // fails: the second frame would cover the label.
    EXPECT_LT(highestFrame, lowestUnit) << "children are stacked bottom to top";
}

TEST_F(MainWindowAtStart, TheWindowIsFixedCloseOnlyAndCentred) {
    EXPECT_EQ(window->windowTitle(), "Brelquin");
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // Fails if either of the two buttons is offered.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "no resizing by the edges";
    EXPECT_TRUE(window->findChildren<QMenuBar*>().isEmpty());
    EXPECT_EQ(window->palette().color(window->backgroundRole()),
              QApplication::palette().color(QPalette::Button));

    // Every unit lies whole inside the client area.
    for (const UnitDescription& u : mainWindowDescription().units)
        EXPECT_TRUE(window->rect().contains(inClientArea(u))) << u.name;

    // Where the platform reports a frame, the window with its frame is 893 x 632 once fitted.
    if (window->frameGeometry().size() != window->size()) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window->frameGeometry().size() == QSize(893, 632);
        })) << window->frameGeometry().width()
            << " x " << window->frameGeometry().height();
    }
    // Centred on the work area; where the window is larger (offscreen: 800 x 600), at its edge.
    const QRect work = window->screen()->availableGeometry();
    // On a work area of 1920 x 1080 at the origin this is (513, 224): 1027 / 2 rounded down, and
    // 448 / 2. On 800 x 600 both differences are negative, and max() keeps the window at the
    // corner.
    EXPECT_EQ(window->frameGeometry().topLeft(),
              QPoint(work.left() + std::max(0, (work.width() - 893) / 2),
                     work.top() + std::max(0, (work.height() - 632) / 2)));

    for (int size : {16, 32, 48, 64, 128}) {
        // QIcon may return a smaller pixmap than asked for but does not enlarge one, so an exact
        // match at 128 shows that the icon has an image at least that large.
        const QPixmap image = window->windowIcon().pixmap(QSize(size, size));
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST_F(MainWindowAtStart, TheListBoxHoldsTwelveExtensionsNoneSelected) {
    auto* list = unit<QListWidget>("列表框1");
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    EXPECT_EQ(items, QStringList({"jpg", "bmp", "gif", "png", "rar", "zip", "doc", "xls", "ppt",
                                  "txt", "htm", "html"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The program's own view of the list has to agree with the widget's: -1 stands for no
    // selection.
    EXPECT_EQ(units().列表框1.currentSelection(), -1);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), list->fontMetrics().height() + 1);
}

TEST_F(MainWindowAtStart, SeveralLineBoxesAreReadOnlyWrapAndScroll) {
    for (const char* name : {"编辑框2", "编辑框4", "日志框"}) {
        SCOPED_TRACE(name);
        auto* box = unit<QPlainTextEdit>(name);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The alignment also carries a vertical flag, so just the horizontal bit is compared.
    EXPECT_EQ(unit<QLineEdit>("编辑框5")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

// Reading back a several-line box gives exactly what was set, lines separated by "\r\n", and the
// widget shows the same lines.
TEST_F(MainWindowAtStart, SeveralLineBoxesReadBackExactlyWhatWasSetAndAppended) {
    EditBox& log = units().日志框;
    log.setText("第一行\r\n");
    // The first text already ended its line, so the leading "\r\n" here gives an empty line
    // between the two.
    log.append("\r\n错误：文件a重命名为b时出现错误。\r\n");
    // Appending nothing must add neither a character nor a line break.
    log.append("");
    log.append("整理完成！\r\n");
    EXPECT_EQ(log.text(), "第一行\r\n\r\n错误：文件a重命名为b时出现错误。\r\n整理完成！\r\n");
    EXPECT_EQ(unit<QPlainTextEdit>("日志框")->toPlainText(),
              QString::fromUtf8("第一行\n\n错误：文件a重命名为b时出现错误。\n整理完成！\n"));
    log.setText("");
    EXPECT_EQ(log.text(), "");

    // One-line boxes hold long texts whole too, such as a filter text that grows with each read.
    const std::string longText(40000, 'j');
    units().编辑框3.setText(longText);
    EXPECT_EQ(units().编辑框3.text(), longText);
    EXPECT_TRUE(unit<QPlainTextEdit>("日志框")->toPlainText().isEmpty());
}

TEST_F(MainWindowAtStart, EnterTriggersNothingAndDisabledButtonsIgnoreClicksAndSpace) {
    // The spies count the signal itself, so a click is noticed even where the bound action would
    // do nothing visible.
    QSignalSpy clicked2(unit<QPushButton>("按钮2"), &QPushButton::clicked);
    QSignalSpy clicked1(unit<QPushButton>("按钮1"), &QPushButton::clicked);
    for (const char* name : {"按钮1", "按钮2", "按钮3", "按钮4"}) {
        EXPECT_FALSE(unit<QPushButton>(name)->isDefault()) << name;
        // An auto-default button can become the one that Enter presses in a dialog, so both
        // properties have to be off.
        EXPECT_FALSE(unit<QPushButton>(name)->autoDefault()) << name;
    }
    unit("编辑框3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    click("按钮2");
    unit("按钮2")->setFocus();  // a disabled button does not take it
    EXPECT_NE(QApplication::focusWidget(), unit("按钮2"));
    // Sent straight to the button although it lacks the focus, to show that being disabled is
    // enough to stop the key.
    QTest::keyClick(unit("按钮2"), Qt::Key_Space);
    EXPECT_EQ(clicked2.count(), 0);
    EXPECT_EQ(clicked1.count(), 0);
    // The action of 按钮1 opens a folder dialog; no recorded title means that it did not run either.
    EXPECT_TRUE(dialogs.folderTitles.empty());
}

TEST_F(MainWindowAtStart, TabVisitsTheUnitsThatTakeTheFocusAndShiftTabGoesBack) {
    units().按钮3.setDisabled(false);  // an enabled button joins the round
    unit("编辑框1")->setFocus();
    QStringList forward{QApplication::focusWidget()->objectName()};
    // Nine units take the focus, so the ninth Tab has to arrive back at 编辑框1. The several-line
    // boxes are among them and must pass Tab on.
    for (int i = 0; i < 9; ++i) {
        // The key goes to whichever unit has the focus now, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(forward, QStringList({"编辑框1", "按钮1", "编辑框3", "列表框1", "编辑框2", "编辑框5",
                                    "编辑框4", "按钮3", "日志框", "编辑框1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "日志框");
}

TEST_F(MainWindowAtStart, EscClosesTheWindowWhereverTheFocusIs) {
    for (const char* name : {"编辑框1", "编辑框3", "列表框1", "编辑框5", "日志框", "按钮1"}) {
        SCOPED_TRACE(name);
        // The Esc of the round before closed the window, so it is shown and activated again; a
        // widget gets the keyboard focus only in an active window.
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        unit(name)->setFocus();
        // Makes sure that the unit really has the focus, so that a failure below is about Esc and
        // not about the focus.
        ASSERT_EQ(QApplication::focusWidget(), unit(name));
        QTest::keyClick(unit(name), Qt::Key_Escape);
        // Closing hides the window but must not destroy it, as the next round and TearDown() still
        // use it.
        EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace
}  // namespace brelquin::test

namespace brelquin::test {
namespace {

TEST(QtStandardTexts, AreChineseWhateverTheLocale) {
    // Needs no main window: the texts come from the translations that the test program loads into
    // the application before the tests run.
    QMessageBox box(QMessageBox::NoIcon, "信息：", "text", QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* fileNameLabel = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(fileNameLabel, nullptr);
    // Looks for the word within the label, which may also carry a colon or a shortcut mark.
    EXPECT_TRUE(fileNameLabel->text().contains(QStringLiteral("文件名")))
        << fileNameLabel->text().toStdString();
}

}  // namespace
}  // namespace brelquin::test
