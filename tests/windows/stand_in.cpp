// A stand-in for a test program in a copy of the test bundle (check_test_bundle.sh): it ends as
// it was built to, so that the check sees how run-tests.cmd counts each way a program can end.
//   -DSTAND_IN_EXIT=N   returns N
//   -DSTAND_IN_CRASHES  writes to address 0 first (an access violation, 0xC0000005)

#include <windows.h>

int main() {
    // As the tests' own main() does: a crash ends the program at once, with no box to answer.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#ifdef STAND_IN_CRASHES
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
#endif
    return STAND_IN_EXIT;
}
