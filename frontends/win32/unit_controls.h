#pragma once
// The system's control for each kind of unit: its window class and styles.

#include <windows.h>

#include "core/window_description.h"

namespace brelquin {

struct ControlKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlKind controlKindOf(const UnitDescription& unit);

}  // namespace brelquin
