#pragma once
// What the window's units do beyond the standard controls, added by subclassing them.

#include <windows.h>

namespace brelquin {

// The whole-number input of the start-number box: typed characters other than digits and "-" are
// dropped (editing keys and pasted text pass), and on losing the focus the box shows its text
// read as a whole number.
void addWholeNumberInput(HWND edit);

// A several-line edit box would keep Tab and Esc for itself; they go to the window's keyboard
// handling instead, so that Tab moves on and Esc closes the window from this box too.
void passTabAndEscape(HWND edit);

// A push button that never becomes the default button: the dialog manager would make it the
// default once Tab reaches it, and Return would then click it. Return starts nothing; Space still
// clicks the button that has the focus.
void refuseDefaultButton(HWND button);

// A group box hands the colour requests of its child labels to its parent, the window, which
// paints them.
void forwardColourRequests(HWND groupBox);

}  // namespace brelquin
