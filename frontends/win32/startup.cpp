#include "frontends/win32/startup.h"

#include <commctrl.h>

#include "core/error_stop.h"
#include "frontends/win32/bindings.h"
#include "frontends/win32/message_box.h"

namespace brelquin {

void Win32FrontEnd::initialise() {
    setErrorBox(showErrorBox);
    // The shell's folder picker and the accessibility annotations need a single-threaded
    // apartment.
    ole_.emplace();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
}

bool Win32FrontEnd::createAndShowWindow(State& state) {
    window_.emplace();
    if (window_->handle() == nullptr) return false;
    dialogs_.setOwner(window_->handle());
    bindActions(*window_, state, dialogs_);
    window_->showCentred();
    return IsWindowVisible(window_->handle()) != FALSE;
}

int Win32FrontEnd::runMessageLoop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (window_->takeDialogKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : -1;
}

int runWin32Program() {
    Win32Dialogs dialogs;
    Win32FrontEnd frontEnd(dialogs);
    return runProgram(frontEnd);
}

}  // namespace brelquin
