// close_window TITLE [SECONDS]: waits for a top-level window with exactly this title, posts it
// WM_CLOSE and waits for the window's process to end, as a user closing the program would.
// Exit code 0 when the window came and its process ended within SECONDS (30 by default), 1 when
// no such window came, 2 when its process did not end, 3 on a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: close_window TITLE [SECONDS]\n", stderr);
        return 3;
    }
    const wchar_t* title = argv[1];
    const DWORD seconds = argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : 30;
    const ULONGLONG deadline = GetTickCount64() + seconds * 1000ULL;

    HWND window = nullptr;
    while ((window = FindWindowW(nullptr, title)) == nullptr) {
        if (GetTickCount64() >= deadline) {
            std::fprintf(stderr, "close_window: no window \"%ls\" within %lu s\n", title,
                         static_cast<unsigned long>(seconds));
            return 1;
        }
        Sleep(100);
    }

    // The process is opened before the message goes out, so that it cannot end unseen.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process == nullptr) {
        std::fprintf(stderr, "close_window: cannot wait for process %lu\n",
                     static_cast<unsigned long>(processId));
        return 2;
    }
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
    const bool ended = WaitForSingleObject(process, left) == WAIT_OBJECT_0;
    CloseHandle(process);
    if (!ended) {
        std::fprintf(stderr, "close_window: \"%ls\" still runs after WM_CLOSE\n", title);
        return 2;
    }
    return 0;
}
