#pragma once
// What a screen reader announces for a box or a list: its role, as a name annotated on the
// control (the accessibility framework's dynamic annotation), since the boxes' texts change and
// their captions are not the labels before them.

#include <windows.h>

#include <string_view>

namespace brelquin {

// False when the system offers no annotation service.
bool setAccessibleName(HWND control, std::string_view name);

}  // namespace brelquin
