// The child modes of the test program, each ending the way that its test looks for:
//   --child=error-stop FILE   the window up, then a list position past the end: the error box
//                             writes its text into FILE instead of showing it
//   --child=error-box         the same with the program's own error box
//   --child=report-window FILE  the window up and a progress window over it, their numbers
//                               (window_report.h) written into FILE
//   --child=refused-unit UNIT  the program itself, with the system refusing to make the unit's
//                              control
//   --child=error-mode        the system's error mode (SetErrorMode) as the exit code
//   --child=pass FOLDER [HOLD]  the program itself, its folder choice answered with FOLDER and
//                             its file choice with every file there; the message boxes and the
//                             progress window are the real ones; with HOLD, the pass is held at
//                             its first file (pass_hold.h, events named HOLD)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/error_stop.h"
#include "core/state.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/startup.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/win32_dialogs.h"
#include "support/child_process.h"
#include "support/pass_hold.h"
#include "support/refused_control.h"
#include "support/window_report.h"

namespace brelquin::test {

namespace {

// The system's message boxes and progress window; the folder and the files as a user picks them.
// The pass waits at its first file, its progress window shown, until the test has made its
// request: as a slow file system would, it keeps the program's windows painted and answers what
// other programs send meanwhile.
class PickedFolder : public Win32Dialogs {
  public:
    PickedFolder(std::wstring folder, const std::wstring& hold)
        : folder_(std::move(folder)), hold_(hold) {}
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override {
        return std::make_unique<HeldProgress>(Win32Dialogs::progress(title, total), hold_);
    }
    std::string browseForFolder(const std::string&) override { return utf8(folder_); }
    std::vector<PickedFile> openFiles(const std::string&, const std::string&, int,
                                      const std::string&) override {
        std::vector<PickedFile> files;
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return files;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                files.push_back({utf8(folder_ + L"\\" + found.cFileName)});
        } while (FindNextFileW(search, &found));
        FindClose(search);
        std::sort(files.begin(), files.end(),
                  [](const PickedFile& a, const PickedFile& b) { return a.path < b.path; });
        return files;
    }

  private:
    std::wstring folder_;
    PassHold hold_;
};

}  // namespace

int runChild(int argc, wchar_t** argv) {
    const std::wstring_view mode = std::wstring_view(argv[1]).substr(8);
    if (mode == L"error-mode") return static_cast<int>(GetErrorMode());
    if (mode == L"pass" && argc >= 3) {
        PickedFolder picked(argv[2], argc >= 4 ? argv[3] : L"");
        Win32FrontEnd program(picked);
        return runProgram(program);
    }
    Win32Dialogs dialogs;  // the modes below open none
    if (mode == L"refused-unit" && argc >= 3) {
        const RefusedControl refused(MainWindow::controlId(utf8(argv[2])));
        Win32FrontEnd program(dialogs);
        return runProgram(program);  // the start-up's error stop ends the process
    }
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
