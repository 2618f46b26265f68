#include <windows.h>

#include "frontends/win32/startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return brelquin::runWin32Program();
}
