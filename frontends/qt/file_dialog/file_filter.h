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
    // file.
    bool withoutExtension = false;
    // `qtFilter` lists more files than the pair asks for: for the files without an extension, or
    // for a pattern with characters that Qt's filter syntax cannot carry. The dialog's view then
    // hides the others itself (see file_type_filter_model.h).
    bool viewMatches = false;
    // The pair's patterns other than "*.", as wildcards that match exactly the files the pair asks
    // for, case-sensitively: ASCII letters as "[jJ]", every other character as itself.
    QStringList patterns;
};

// The pairs of the filter text (see core/filter_text.h). Each pair becomes "description
// (patterns)", the patterns split at ";"; "*" and "?" are wildcards, ASCII letters match either
// case, and every other character stands for itself: brackets escaped as "[[]" and "[]]", and
// those that Qt's filter syntax cannot carry at all (spaces, parentheses, anything beyond ASCII)
// as "?", with the dialog's view to match them exactly (`viewMatches`). An empty filter text gives
// no filter at all.
std::vector<NameFilter> nameFilters(const std::string& filterText);

// The `qtFilter` of each of nameFilters(filterText).
QStringList qtNameFilters(const std::string& filterText);

// A name without an extension: no "." after its first character (a leading dot marks a hidden
// file, as in ".bashrc", and starts no extension), or a "." at its very end (an empty one).
bool hasNoExtension(const QString& name);

}  // namespace brelquin
