#pragma once
// The real main window, shown offscreen and active, with its dialogs answered by the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "frontends/qt/main_window.h"
#include "support/fake_dialogs.h"

namespace brelquin::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(state, dialogs);
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    template <typename W = QWidget>
    W* unit(const char* name) const {
        auto* w = window->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    Units& units() { return window->units(); }

    // A user's click: press and release over the button's centre.
    void click(const char* buttonName) {
        QTest::mouseClick(unit<QPushButton>(buttonName), Qt::LeftButton);
    }

    State state;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace brelquin::test
