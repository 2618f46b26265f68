#include "support/refused_control.h"

namespace brelquin::test {
namespace {

// A hook has no data of its own; one refusal at a time per thread.
thread_local int refusedId = 0;
thread_local int refused = 0;

LRESULT CALLBACK refuseCreation(int code, WPARAM window, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        if ((made.style & WS_CHILD) &&
            reinterpret_cast<INT_PTR>(made.hMenu) == static_cast<INT_PTR>(refusedId)) {
            ++refused;
            return 1;  // the window is not made
        }
    }
    return CallNextHookEx(nullptr, code, window, lParam);
}

}  // namespace

RefusedControl::RefusedControl(int controlId)
    : hook_(SetWindowsHookExW(WH_CBT, refuseCreation, nullptr, GetCurrentThreadId())) {
    refusedId = controlId;
    refused = 0;
}

RefusedControl::~RefusedControl() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    refusedId = 0;
}

int RefusedControl::refusals() const {
    return refused;
}

}  // namespace brelquin::test
