// The progress indicator shows each name on one line, as the boxes and the log do: a line break in
// a file name shows as its visible stand-in, and the rest of the name stays as it is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <utility>

#include "frontends/qt/progress.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// The run's clock, moved on by the test.
qint64 now = 0;
qint64 playedClock() {
    return now;
}

class ProgressNames : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        saved = std::exchange(ProgressIndicator::clock, playedClock);
    }
    void TearDown() override {
        ProgressIndicator::clock = saved;
        WindowTest::TearDown();
    }
    qint64 (*saved)() = nullptr;
};

TEST_F(ProgressNames, ShowEachNameOnOneLine) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"/相片/a.jpg", "/相片/a.jpg"},
        {"/相片/a\nb.jpg", "/相片/a\u240Ab.jpg"},
        {"/相片/a\r\nb.jpg", "/相片/a\u240D\u240Ab.jpg"},
        {"/相片/a\u2028b\u0085.jpg", "/相片/a\u21B5b\u2424.jpg"},
    };
    for (const auto& c : cases) {
        now = 0;
        ProgressIndicator progress(window.get(), "文件整理", 3);
        progress.step(1, "/相片/first.jpg");  // too soon: nothing shows yet
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        now = ProgressIndicator::kShowAfterMs;
        progress.step(2, c.name);
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr) << c.name;
        const QList<QLabel*> lines = shown->findChildren<QLabel*>();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0]->text().toStdString(), c.shown) << c.name;
        EXPECT_EQ(lines[1]->text().toStdString(), "2 / 3");
    }
}

}  // namespace
}  // namespace brelquin::test
