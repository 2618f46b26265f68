#pragma once
// The names in the name field of Qt's file dialog, read as Qt reads them.

#include <QDir>
#include <QString>
#include <QStringList>

namespace brelquin {

// One name, or several each in double quotes; full paths, relative to `folder` unless full, "~"
// for the home folder.
QStringList typedPaths(const QString& text, const QDir& folder);

}  // namespace brelquin
