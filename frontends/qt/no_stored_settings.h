#pragma once
// The program stores nothing of its own, but Qt's file dialogs keep their history, last folder
// and layout in the user's settings (~/.config/QtProject.conf) and read them back when opened.

namespace brelquin {

// Points Qt's user settings at a place where no file can exist, so that Qt reads none and writes
// none. Takes effect for the settings opened afterwards; calling it again does nothing more.
void keepQtSettingsOff();

}  // namespace brelquin
