#pragma once
// Qt's own file dialog (Qt 6.4) checks a selection in time that grows with the square of its size:
// on every change of the list's selection and every edit of the name field it looks up each
// selected name in its file model, and the model finds a name's row by a linear search among the
// folder's listed entries. Selecting 100,000 files with Ctrl+A then takes minutes. This takes over
// those connections (Qt makes them by slot name, so they can be undone by name) and does the same
// work in linear time: the name field filled from the selection, the list's selection from typed
// names, and the Open button's state. Where Qt's connections are not found (another Qt version),
// Qt's own handling stays as it is.

#include <QFileDialog>
#include <QString>
#include <functional>

namespace brelquin {

// Takes over how the dialog keeps its list's selection, its name field and its Open button in
// step, once its widgets and its proxy model are in place. Returns whether it took over; then
// `edited` hears every new text of the name field that the list's selection did not write there:
// keys, input methods, pasting, and the accessibility interface (a dictation tool or a screen
// reader sets the whole text, without a key).
bool takeOverSelectionAndNameField(QFileDialog& dialog, std::function<void(const QString&)> edited);

}  // namespace brelquin
