// The tests, or one of the child processes that they start (see child_process.h).

#include <windows.h>

#include <commctrl.h>

#include <string_view>

#include "frontends/win32/com_handles.h"
#include "support/child_process.h"
#include "support/test_program.h"

namespace brelquin::test {
namespace {

// Looks at the first argument only; an empty result means that this is an ordinary test run.
std::optional<int> runAsChild(int argc, wchar_t** argv) {
    if (argc >= 2 && std::wstring_view(argv[1]).starts_with(L"--child="))
        return runChild(argc, argv);
    return std::nullopt;
}

int runWithControls(int&, wchar_t**, int (*runTests)()) {
    SetConsoleOutputCP(CP_UTF8);
    // Lives until runTests has returned, so it spans every test.
    const OleSession ole;
    // The progress bar's class has to be registered before a window with such a bar is made.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    return runTests();
}

const TestProgram kWin32Tests(runAsChild, runWithControls);

}  // namespace
}  // namespace brelquin::test
