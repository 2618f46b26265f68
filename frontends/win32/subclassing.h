#pragma once
// Handling of a window's messages in front of the window's own procedure, through the common
// controls' subclassing: several handlers can share one window, and each keeps its data with it.

#include <windows.h>

#include <commctrl.h>

namespace brelquin {

// Sees each of the window's messages first, with the `data` that it was added with, and hands
// on what the window's own procedure is to handle with DefSubclassProc.
using MessageHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   void* data);

// Puts `handler` in front of the procedure of `window`, a window of the calling thread, until the
// window is destroyed; the handler sees its WM_NCDESTROY still. False when the system refused.
bool subclass(HWND window, MessageHandler handler, void* data = nullptr);

}  // namespace brelquin
