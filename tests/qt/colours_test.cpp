// The window's colours do not depend on the desktop's theme: on a dark palette the boxes are still
// white with black text, the labels and frames still carry their text colours on a light button
// face. Checked on what each unit paints.

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <optional>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(42, 42, 42), light(230, 230, 230);
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::Button, window},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, window},
                                {QPalette::WindowText, light},
                                {QPalette::Text, light},
                                {QPalette::ButtonText, light},
                                {QPalette::Light, QColor(80, 80, 80)},
                                {QPalette::Midlight, QColor(66, 66, 66)},
                                {QPalette::Mid, QColor(40, 40, 40)},
                                {QPalette::Dark, QColor(30, 30, 30)},
                                {QPalette::Shadow, QColor(10, 10, 10)}})
        dark.setColor(role, colour);
    return dark;
}

int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// What a unit paints: its most frequent colour inside its border (the paper), and the colour that
// lies farthest from it (the ink of its text).
struct Painted {
    QColor paper, ink;
};

Painted painted(QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) ++counts[image.pixel(x, y)];
    QRgb paper = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(paper)) paper = it.key();
    QColor ink = QColor(paper);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(QColor(it.key()), QColor(paper)) > distance(ink, QColor(paper)))
            ink = QColor(it.key());
    return {QColor(paper), ink};
}

class OnADarkDesktop : public WindowTest {
  protected:
    void SetUp() override {
        saved = QApplication::palette();
        QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved);
    }
    QPalette saved;
};

const QColor white(255, 255, 255), black(0, 0, 0), grey(192, 192, 192), blue(0, 0, 255),
    red(255, 0, 0), face(240, 240, 240);

struct Expected {
    const char* name;
    QColor paper;
    std::optional<QColor> ink;  // none: no text to judge by
};

TEST_F(OnADarkDesktop, EveryUnitPaintsTheColoursOfTheWindowTable) {
    unit("按钮1")->setFocus();  // the caret would be the darkest ink of the box
    EXPECT_EQ(painted(unit("编辑框1")).paper, white);
    EXPECT_LE(distance(painted(unit("编辑框1")).ink, grey), 48) << "the grey hint";

    // Every unit with some text in it: a folder, a read and a preview.
    dialogs.folderAnswers = {"/相片"};
    dialogs.openFilesAnswers = {{"/相片/a.jpg", "/相片/b.jpg"}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");

    const Expected expected[] = {
        {"window", face, std::nullopt},
        {"分组框2", face, black},
        {"编辑框1", white, black},
        {"按钮1", face, black},
        {"标签1", face, black},
        {"编辑框3", white, black},
        {"列表框1", white, black},
        {"分组框3", face, black},
        {"编辑框2", white, black},
        {"按钮2", face, std::nullopt},  // disabled: greyed
        {"标签2", face, blue},
        {"分组框4", face, black},
        {"标签3", face, black},
        {"编辑框5", white, black},
        {"标签4", face, black},
        {"编辑框4", white, black},
        {"按钮3", face, std::nullopt},
        {"分组框1", face, std::nullopt},  // no caption; the red
                                          // credit line lies in it
        {"标签5", face, red},
        {"按钮4", face, black},
        {"日志框", white, black},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        QWidget* w = e.name == std::string("window") ? window.get() : unit(e.name);
        const Painted p = painted(w);
        EXPECT_EQ(p.paper, e.paper) << p.paper.name().toStdString();
        if (e.ink) {
            EXPECT_LE(distance(p.ink, *e.ink), 48) << p.ink.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace brelquin::test
