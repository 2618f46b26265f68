#pragma once
// Whether the tests run under Wine rather than Windows: for the few checks that Wine cannot answer
// and that are left to a run on Windows, and those that hold only on the tests' Wine set-up.

#include <windows.h>

namespace brelquin::test {

inline bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace brelquin::test
