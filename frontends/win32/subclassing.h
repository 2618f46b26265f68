#pragma once
// Handling of a window's messages in front of the window's own procedure, by user32's documented
// subclassing (SetWindowLongPtrW with GWLP_WNDPROC, CallWindowProcW): the common controls'
// subclass calls are exported only by ordinal in the version that every Windows has without a
// manifest, which is no safe import on every Windows (Windows on Arm among them).

#include <windows.h>

namespace brelquin {

// Sees each of the window's messages first, with the `data` that it was added with, and hands
// on what the window's own procedure is to handle with passOn.
using MessageHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   void* data);

// Puts `handler` in front of the procedure of `window`, a window of the calling thread, until the
// window is destroyed; the handler sees its WM_NCDESTROY still. One handler a window: false when
// the window has one already, or when the system refused.
bool subclass(HWND window, MessageHandler handler, void* data = nullptr);

// The message to the window's own procedure, from the handler in front of it.
LRESULT passOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brelquin
