#include "support/pass_hold.h"

#include <atomic>

#include "frontends/win32/progress.h"

namespace brelquin::test {
namespace {

HANDLE event(const std::wstring& name, PassHold::Side side) {
    if (side == PassHold::kTest) return CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    return OpenEventW(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, name.c_str());
}

BOOL CALLBACK findVisibleProgress(HWND window, LPARAM found) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    if (std::wstring_view(kind) != ProgressWindow::kClassName || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

bool progressShows() {
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), findVisibleProgress, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool keysWaiting() {
    return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) != 0;
}

}  // namespace

PassHold::PassHold(const std::wstring& name, Side side) {
    if (name.empty()) return;  // no test holds the pass
    held_ = event(name + L"-held", side);
    keys_ = event(name + L"-keys", side);
    go_ = event(name + L"-go", side);
}

PassHold::~PassHold() {
    for (HANDLE h : {held_, keys_, go_})
        if (h != nullptr) CloseHandle(h);
}

std::wstring newPassHoldName() {
    static std::atomic<int> count{0};
    return L"Local\\brelquin-pass-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++count);
}

bool isSet(HANDLE event, DWORD timeoutMs) {
    return event != nullptr && WaitForSingleObject(event, timeoutMs) == WAIT_OBJECT_0;
}

template <typename Done>
void HeldProgress::stepUntil(long long i, std::string_view item, Done done) {
    const HANDLE go = hold_.go();
    while (!done()) {
        if (keysWaiting()) SetEvent(hold_.keys());  // before the real step drops them
        real_->step(i, item);
        MsgWaitForMultipleObjects(1, &go, FALSE, 10, QS_SENDMESSAGE);
        // What another program sends is answered at any look at the queue, as in the pass.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void HeldProgress::step(long long i, std::string_view item) {
    real_->step(i, item);
    if (released_) return;
    released_ = true;
    if (hold_.go() == nullptr) return;  // no test holds this pass
    stepUntil(i, item, [] { return progressShows(); });
    SetEvent(hold_.held());
    stepUntil(i, item, [&] { return isSet(hold_.go()); });
    // One more update of the progress window after the release, which drops the keys made
    // while held.
    const ULONGLONG updated = GetTickCount64() + ProgressWindow::kUpdateEveryMs + 1;
    stepUntil(i, item, [&] { return GetTickCount64() > updated; });
    real_->step(i, item);
}

}  // namespace brelquin::test
