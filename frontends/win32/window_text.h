#pragma once
#include <windows.h>

#include <string>

namespace brelquin {

// What the window or control shows as its text now, the user's typing included. Asked through
// the window's own messages, which the system carries to a window of another process as well.
std::wstring windowText(HWND window);

}  // namespace brelquin
