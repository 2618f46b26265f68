// The progress window shows each name on one line, as the boxes and the log do: a line break in a
// file name shows as its visible stand-in, and the rest of the name stays as it is.

#include <gtest/gtest.h>

#include <string>

#include "frontends/win32/progress.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/window_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// The run's clock, moved on by the test.
ULONGLONG now = 0;
ULONGLONG WINAPI playedClock() {
    return now;
}

class ProgressNames : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        saved = std::exchange(ProgressWindow::clock, playedClock);
    }
    void TearDown() override {
        ProgressWindow::clock = saved;
        WindowTest::TearDown();
    }
    ULONGLONG(WINAPI* saved)() = nullptr;
};

// The texts of the progress window's item line and count line.
struct Lines {
    std::wstring item, count;
};
Lines shownLines() {
    const HWND shown = FindWindowW(ProgressWindow::kClassName, nullptr);
    const HWND item = FindWindowExW(shown, nullptr, L"Static", nullptr);
    const HWND count = FindWindowExW(shown, item, L"Static", nullptr);
    return {windowText(item), windowText(count)};
}

TEST_F(ProgressNames, ShowEachNameOnOneLine) {
    const struct {
        const char* name;
        const wchar_t* shown;
    } cases[] = {
        {"C:\\相片\\a.jpg", L"C:\\相片\\a.jpg"},
        {"C:\\相片\\a\nb.jpg", L"C:\\相片\\a\u240Ab.jpg"},
        {"C:\\相片\\a\r\nb.jpg", L"C:\\相片\\a\u240D\u240Ab.jpg"},
        {"C:\\相片\\a\u2028b\u0085.jpg", L"C:\\相片\\a\u21B5b\u2424.jpg"},
    };
    for (const auto& c : cases) {
        now = 0;
        ProgressWindow progress(window(), "文件整理", 3);
        progress.step(1, "C:\\相片\\first.jpg");  // too soon: nothing shows yet
        now = ProgressWindow::kShowAfterMs;
        progress.step(2, c.name);
        const Lines lines = shownLines();
        EXPECT_EQ(lines.item, c.shown) << c.name;
        EXPECT_EQ(lines.count, L"2 / 3");
    }
}

}  // namespace
}  // namespace brelquin::test
