#include "frontends/win32/subclassing.h"

namespace brelquin {
namespace {

// The handler is the subclass's identifier, so that different handlers on one window stay apart.
LRESULT CALLBACK handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR handler, DWORD_PTR data) {
    // The window procedure that the handler passes on to still gets this last message.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, handleMessage, handler);
    return reinterpret_cast<MessageHandler>(handler)(window, message, wParam, lParam,
                                                     reinterpret_cast<void*>(data));
}

}  // namespace

bool subclass(HWND window, MessageHandler handler, void* data) {
    return SetWindowSubclass(window, handleMessage, reinterpret_cast<UINT_PTR>(handler),
                             reinterpret_cast<DWORD_PTR>(data)) != FALSE;
}

}  // namespace brelquin
