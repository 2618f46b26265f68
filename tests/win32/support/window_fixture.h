#pragma once
// The real window on the screen over the dialogs of the test's choice: the scripted FakeDialogs
// (WindowTest), or the system's own, driven as a user drives them (RealDialogsWindowTest, with
// support/dialog_answerer.h). The user's input is sent as the system's input: mouse clicks and key
// presses that go through the system's routing to whatever window is under the pointer or has
// the focus.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/state.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/win32_dialogs.h"
#include "support/fake_dialogs.h"

namespace brelquin::test {

template <typename WindowDialogs>
class WindowWith : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND control(std::string_view unit) const;
    Units& units() { return window_->units(); }
    HWND window() const { return window_->handle(); }
    const MainWindow& mainWindow() const { return *window_; }

    // Handles what is queued, as the message loop does, until nothing has come for a while.
    void pump();
    // A left click in the middle of the unit, as the mouse gives it.
    void click(std::string_view unit);
    // A left click at that point of the screen, as the mouse gives it.
    void clickAt(POINT screen);
    // A key pressed and released, to whatever has the focus.
    void press(WORD virtualKey);
    // The characters, typed one by one into the unit that has the focus.
    void type(const std::wstring& characters);
    // The unit that has the focus, by name; "" for none or another window.
    std::string focused() const;
    bool enabled(std::string_view unit) const { return IsWindowEnabled(control(unit)) != FALSE; }
    std::wstring controlText(std::string_view unit) const;
    // True once the window was closed and the loop asked to end; `exitCode` is its code.
    bool quit = false;
    int exitCode = -1;

    State state;
    WindowDialogs dialogs;

  private:
    std::unique_ptr<MainWindow> window_;
};

// Both are made in window_fixture.cpp.
extern template class WindowWith<FakeDialogs>;
extern template class WindowWith<Win32Dialogs>;
using WindowTest = WindowWith<FakeDialogs>;
using RealDialogsWindowTest = WindowWith<Win32Dialogs>;

struct Painted {
    Colour text, background;
};

// The colours in which the control paints: asks its parent, as the control does before it paints.
Painted paintOf(HWND control);
inline Colour textColourOf(HWND control) {
    return paintOf(control).text;
}

// Sends one system input event; the test fails when the system refuses it.
void sendInput(INPUT input);

// Synthetic input goes where a person's would, so it is made only where it reaches its window:
// key presses while the window in front is `window` or one that it owns; a click where no other
// window covers `window`. Otherwise the failure names the window in the way.
::testing::AssertionResult keysReach(HWND window);
::testing::AssertionResult clickReaches(HWND window, POINT screen);

// The DPI that the system gives the window (GetDpiForWindow from Windows 10 1607 on; before, and
// for no window, the system's DPI), asked here and not through the program's own code.
int dpiOf(HWND window);
// Pixels of a 96-DPI display at `dpi`, rounded to the nearest.
inline int scaled(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}

}  // namespace brelquin::test
