#pragma once
// Child processes for what ends a process: this test program in one of its child modes, or the
// program itself.

#include <windows.h>

#include <optional>
#include <string>

namespace brelquin::test {

class ChildProcess {
  public:
    // Starts `program` with the arguments, on the named desktop if one is given, with
    // CreateProcessW's `creationFlags`; started() is false when that failed.
    ChildProcess(const std::wstring& program, const std::wstring& arguments,
                 const std::wstring& desktop = L"", DWORD creationFlags = 0);
    ~ChildProcess();  // ends a child that is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return process_.hProcess != nullptr; }
    DWORD id() const { return process_.dwProcessId; }
    // The exit code once the child has ended; nothing when it still runs after `timeoutMs`.
    std::optional<DWORD> wait(DWORD timeoutMs = 20000);

  private:
    PROCESS_INFORMATION process_{};
};

// This test program's own path.
std::wstring thisProgram();
// The program itself, which lies beside this test program.
std::wstring theProgram();

// The window of the class that the process shows, once it shows it; nullptr after `timeoutMs`
// (after one look for 0).
HWND waitForWindow(DWORD processId, const wchar_t* className, DWORD timeoutMs = 20000);

// The child side: runs the mode named by "--child=MODE" (child_main.cpp); the exit code.
int runChild(int argc, wchar_t** argv);

}  // namespace brelquin::test
