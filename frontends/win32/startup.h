#pragma once
// The Win32 side of the start-up and the end that every front end shares.

#include <optional>

#include "core/lifecycle.h"
#include "frontends/win32/com_handles.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/win32_dialogs.h"

namespace brelquin {

class Win32FrontEnd : public FrontEnd {
  public:
    // The actions open their dialogs through `dialogs`, over the window once it is made.
    explicit Win32FrontEnd(Win32Dialogs& dialogs) : dialogs_(dialogs) {}

    void initialise() override;
    bool createAndShowWindow(State& state) override;
    int runMessageLoop() override;

    // The window once created; nullptr before.
    MainWindow* window() { return window_ ? &*window_ : nullptr; }

  private:
    Win32Dialogs& dialogs_;
    // Before the window, so that the window goes first.
    std::optional<OleSession> ole_;
    std::optional<MainWindow> window_;
};

// The program with the system's own dialogs: the exit code.
int runWin32Program();

}  // namespace brelquin
