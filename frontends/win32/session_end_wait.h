#pragma once
// Why the end of the session waits: while the rename pass runs, the window refuses the end of the
// session, and the system lists the program with this reason beside it instead of a bare name.

#include <windows.h>

namespace brelquin {

// The system's calls that set and clear a window's reason; tests replace them to see what the
// window asks for, and in which order.
struct SessionEndWaitCalls {
    BOOL(WINAPI* create)(HWND window, LPCWSTR reason) = ShutdownBlockReasonCreate;
    BOOL(WINAPI* destroy)(HWND window) = ShutdownBlockReasonDestroy;
};
inline SessionEndWaitCalls sessionEndWaitCalls;

// The reason shown for `window` from its making to its end.
class SessionEndWait {
  public:
    explicit SessionEndWait(HWND window);
    ~SessionEndWait();
    SessionEndWait(const SessionEndWait&) = delete;
    SessionEndWait& operator=(const SessionEndWait&) = delete;

  private:
    HWND window_;
    bool shown_;
};

}  // namespace brelquin
