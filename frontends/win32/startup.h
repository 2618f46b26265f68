#pragma once
// The Win32 side of the start-up and the end that every front end shares.

#include <optional>

#include "core/dialogs.h"
#include "core/lifecycle.h"
#include "frontends/win32/com_handles.h"
#include "frontends/win32/main_window.h"

namespace brelquin {

class Win32FrontEnd : public FrontEnd {
  public:
    // The actions open their dialogs through `dialogs`.
    explicit Win32FrontEnd(Dialogs& dialogs) : dialogs_(dialogs) {}

    void initialise() override;
    bool createAndShowWindow(State& state) override;
    int runMessageLoop() override;

    // The window once created; nullptr before.
    MainWindow* window() { return window_ ? &*window_ : nullptr; }

  private:
    Dialogs& dialogs_;
    // Before the window, so that the window goes first.
    std::optional<OleSession> ole_;
    std::optional<MainWindow> window_;
};

// The program with the system's own dialogs: the exit code.
int runWin32Program();

}  // namespace brelquin
