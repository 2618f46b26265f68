// A handler in front of a control's own procedure: it sees each message first, hands on what the
// control is to handle, sees the control's last message, and is the only one on its control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/win32/subclassing.h"
#include "frontends/win32/window_text.h"

namespace brelquin::test {
namespace {

// What the handler saw, and its answer: it drops every typed 'x' and counts the rest.
struct Seen {
    int characters = 0;
    bool lastMessage = false;
};

LRESULT dropX(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* data) {
    auto* seen = static_cast<Seen*>(data);
    if (message == WM_CHAR) {
        if (wParam == L'x') return 0;
        ++seen->characters;
    }
    if (message == WM_NCDESTROY) seen->lastMessage = true;
    return passOn(edit, message, wParam, lParam);
}

LRESULT passAll(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    return passOn(window, message, wParam, lParam);
}

HWND makeEdit() {
    return CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

TEST(Subclassing, TheHandlerSeesEachMessageFirstAndTheControlTheRest) {
    const HWND edit = makeEdit();
    ASSERT_NE(edit, nullptr);
    Seen seen;
    ASSERT_TRUE(subclass(edit, dropX, &seen));
    for (wchar_t c : std::wstring(L"axbx相x")) SendMessageW(edit, WM_CHAR, c, 1);
    EXPECT_EQ(windowText(edit), L"ab相");
    EXPECT_EQ(seen.characters, 3);
    // The control's own procedure still answers what the handler hands on.
    SetWindowTextW(edit, L"文件夹");
    EXPECT_EQ(windowText(edit), L"文件夹");

    EXPECT_FALSE(subclass(edit, passAll)) << "a second handler on the same control";
    DestroyWindow(edit);
    EXPECT_TRUE(seen.lastMessage) << "the handler did not see WM_NCDESTROY";
}

TEST(Subclassing, IsRefusedForNoWindow) {
    EXPECT_FALSE(subclass(nullptr, passAll));
}

}  // namespace
}  // namespace brelquin::test
