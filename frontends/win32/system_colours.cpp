#include "frontends/win32/system_colours.h"

#include <windows.h>

namespace brelquin {

SystemColours currentSystemColours() {
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    const bool asked =
        SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) != FALSE;
    // A COLORREF is 0x00BBGGRR, as a Colour is.
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_WINDOW),
            GetSysColor(COLOR_WINDOWTEXT), asked && (highContrast.dwFlags & HCF_HIGHCONTRASTON)};
}

}  // namespace brelquin
