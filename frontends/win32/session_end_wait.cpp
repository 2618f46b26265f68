#include "frontends/win32/session_end_wait.h"

#include "core/session_end_reason.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {

SessionEndWait::SessionEndWait(HWND window)
    : window_(window),
      shown_(sessionEndWaitCalls.create(window, wide(kSessionEndWaitReason).c_str()) != FALSE) {}

SessionEndWait::~SessionEndWait() {
    // The session end is refused all the same; only its reason is missing then.
    if (shown_) sessionEndWaitCalls.destroy(window_);
}

}  // namespace brelquin
