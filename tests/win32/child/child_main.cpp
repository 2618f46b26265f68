// The child modes of the test program, each ending the way that its test looks for:
//   --child=error-stop FILE   the window up, then a list position past the end: the error box
//                             writes its text into FILE instead of showing it
//   --child=error-box         the same with the program's own error box
//   --child=report-window FILE  the window up and a progress window over it, their numbers
//                               (window_report.h) written into FILE
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "core/error_stop.h"
#include "core/state.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/startup.h"
#include "support/child_process.h"
#include "support/fake_dialogs.h"
#include "support/window_report.h"

namespace brelquin::test {

int runChild(int argc, wchar_t** argv) {
    const std::wstring_view mode = std::wstring_view(argv[1]).substr(8);
    FakeDialogs dialogs;
    Win32FrontEnd frontEnd(dialogs);
    frontEnd.initialise();
    if (mode == L"report-window" && argc >= 3) {
        MainWindow window;
        if (window.handle() == nullptr) return 3;
        window.showCentred();
        WindowReport numbers = reportOf(window);
        addProgress(numbers, window);
        const std::string report = toText(numbers);
        FILE* out = _wfopen(argv[2], L"wb");
        if (out == nullptr) return 5;
        std::fwrite(report.data(), 1, report.size(), out);
        return std::fclose(out) == 0 ? 0 : 5;
    }
    if (mode == L"error-stop" && argc >= 3) {
        const std::wstring file = argv[2];
        setErrorBox([file](std::string_view text) {
            if (FILE* out = _wfopen(file.c_str(), L"wb")) {
                std::fwrite(text.data(), 1, text.size(), out);
                std::fclose(out);
            }
        });
    } else if (mode != L"error-box") {
        return 2;
    }
    State& state = programState();
    if (!frontEnd.createAndShowWindow(state)) return 3;
    // The current-file list has one entry at start; the second is past its end.
    (void)state.currentFiles.entry(2);
    return 4;  // not reached: the error stop ends the process
}

}  // namespace brelquin::test
