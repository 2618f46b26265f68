// The progress window: nothing for a short run, then a window over the program that blocks its
// input until the run ends.

#include <gtest/gtest.h>

#include "frontends/win32/progress.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using ProgressShown = WindowTest;

// FindWindowW looks over top-level windows, hidden ones too, so nullptr means that no such window
// exists, not just that none is visible.
HWND progressWindow() {
    return FindWindowW(ProgressWindow::kClassName, nullptr);
}

TEST_F(ProgressShown, NotForARunShorterThanHalfASecond) {
    {
        ProgressWindow progress(window(), "文件整理", 1000);
        // The thousand calls have to finish before the delay runs out, or the check below would no
        // longer cover a short run.
        for (int i = 1; i <= 1000; ++i) progress.step(i, "C:\\f\\a.jpg");
        EXPECT_EQ(progressWindow(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(window()));
    }
}

TEST_F(ProgressShown, AfterHalfASecondOverTheDisabledWindowUntilTheRunEnds) {
    {
        ProgressWindow progress(window(), "文件整理", 10);
        progress.step(1, "C:\\f\\a.jpg");
        // The extra 50 ms put the second step clearly past the delay.
        Sleep(ProgressWindow::kShowAfterMs + 50);
        progress.step(2, "C:\\f\\b.jpg");
        const HWND shown = progressWindow();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(IsWindowVisible(shown));
        EXPECT_EQ(GetWindow(shown, GW_OWNER), window());
        EXPECT_FALSE(IsWindowEnabled(window()));
        wchar_t title[32] = {};
        GetWindowTextW(shown, title, 32);
        EXPECT_STREQ(title, L"文件整理");
        EXPECT_FALSE(GetWindowLongPtrW(shown, GWL_STYLE) & WS_SYSMENU);  // no close button
        // SendMessageW returns only once the window has handled WM_CLOSE, so the next check sees
        // its effect; default handling would destroy the window.
        SendMessageW(shown, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(shown));
    }
    // The inner scope has ended here, so the destructor has already run.
    EXPECT_EQ(progressWindow(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window()));
}

}  // namespace
}  // namespace brelquin::test
