#pragma once
// The real main window, shown offscreen and active, over the dialogs of the test's choice: the
// scripted FakeDialogs (WindowTest), or Qt's own, answered as a user answers them
// (RealDialogsWindowTest, with support/dialog_driver.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <type_traits>

#include "frontends/qt/bindings.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_dialogs.h"
#include "support/fake_dialogs.h"

namespace brelquin::test {

template <typename WindowDialogs>
class WindowWith : public ::testing::Test {
  protected:
    void SetUp() override {
        if constexpr (std::is_same_v<WindowDialogs, FakeDialogs>) {
            // The program's own indicator, so that tests see it as the user does.
            dialogs.realProgress = [](std::string_view title, long long total) {
                return QtDialogs().progress(title, total);
            };
        }
        window = std::make_unique<MainWindow>();
        bindActions(*window, state, dialogs);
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
    bool enabled(const char* buttonName) { return unit<QPushButton>(buttonName)->isEnabled(); }
    // The unit that has the focus in the window, or gets it once the window is active again after
    // a dialog.
    std::string focusInWindow() const {
        return window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "";
    }

    State state;
    WindowDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

using WindowTest = WindowWith<FakeDialogs>;
using RealDialogsWindowTest = WindowWith<QtDialogs>;

}  // namespace brelquin::test
