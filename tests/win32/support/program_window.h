#pragma once
// The window of the program running in a child process, clicked as a user clicks it.

#include <windows.h>

#include <functional>

namespace brelquin::test {

// Polls `condition` until it holds or `timeoutMs` has passed; whether it holds.
bool waitFor(const std::function<bool()>& condition, DWORD timeoutMs = 20000);

// The answer to a message sent to a window of another process, waiting for it up to 30 seconds;
// 0 when none came.
LRESULT sendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct ProgramWindow {
    HWND window;
    HWND unit(const char* name) const;
    // A left click in the middle of the unit, as the mouse gives it, with a user's pauses.
    void click(const char* name) const;
    // Under Wine a click on a window of another process is now and then lost: the unit is clicked
    // again, up to three times, until `done` holds within ten seconds of a click.
    bool clickUntil(const char* name, const std::function<bool()>& done) const;
    // Folder, read, preview: 按钮1 to 按钮3 clicked in turn, each until it has enabled the next
    // button; whether 按钮4 is enabled at the end.
    bool readyToRename() const;
};

}  // namespace brelquin::test
