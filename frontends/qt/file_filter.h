#pragma once
// Turns the program's filter text, "description|pattern|" pairs, into Qt's name filters.

#include <QStringList>
#include <string>
#include <vector>

namespace brelquin {

// One entry of the open-file dialog's list of file types.
struct NameFilter {
    QString qtFilter;  // "description (patterns)", as Qt's dialog takes it
    // The pair asks, with "*.", for the files that have no extension. Qt reads "*." as "names
    // that end in a dot", and its patterns cannot say "no dot", so `qtFilter` then lists every
    // file and the dialog's view hides those with an extension itself (see no_extension_view.h).
    bool withoutExtension = false;
    QStringList patterns;  // the Qt patterns of `qtFilter` other than that one
};

// The pairs of the filter text (see core/filter_text.h). Each pair becomes "description
// (patterns)", the patterns split at ";"; their ASCII letters match either case, and characters
// that Qt's filter syntax cannot carry (spaces, brackets, anything beyond ASCII) match any one
// character. An empty filter text gives no filter at all.
std::vector<NameFilter> nameFilters(const std::string& filterText);

// The `qtFilter` of each of nameFilters(filterText).
QStringList qtNameFilters(const std::string& filterText);

// A name without an extension: no "." after its first character (a leading dot marks a hidden
// file, as in ".bashrc", and starts no extension), or a "." at its very end (an empty one).
bool hasNoExtension(const QString& name);

}  // namespace brelquin
