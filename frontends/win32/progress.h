#pragma once
// A modal progress window for a long run of steps on the GUI thread: the current item on one line,
// "i / n" and a bar, no cancel. It appears only once the run has lasted half a second, and it looks
// at the clock once a step, doing real work only every few tens of milliseconds, so that the window
// stays painted while the run costs next to nothing more. The owner takes no input while it shows.

#include <windows.h>

#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "frontends/win32/gdi_handles.h"

namespace brelquin {

class ProgressWindow : public Progress {
  public:
    static constexpr ULONGLONG kShowAfterMs = 500;
    static constexpr ULONGLONG kUpdateEveryMs = 40;
    static constexpr const wchar_t* kClassName = L"BrelquinProgress";
    // The clock the window goes by, in milliseconds; tests replace it to pace the run.
    static inline ULONGLONG(WINAPI* clock)() = GetTickCount64;

    // Starts the clock; nothing is shown yet. The window is centred over `owner`.
    ProgressWindow(HWND owner, std::string_view title, long long total);
    ~ProgressWindow() override;  // closes the window and gives the owner its input back
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void step(long long i, std::string_view item) override {
        if (clock() >= nextUpdate_) update(i, item);
    }

  private:
    void update(long long i, std::string_view item);
    void create();

    HWND owner_;
    std::wstring title_;
    long long total_;
    ULONGLONG nextUpdate_;
    HWND window_ = nullptr;
    HWND item_ = nullptr;
    HWND count_ = nullptr;
    HWND bar_ = nullptr;
    Font font_;
};

}  // namespace brelquin
