#pragma once
// Turns the program's filter text, "description|pattern|" pairs, into Qt's name filters.

#include <QStringList>
#include <string>

namespace brelquin {

// White space at the end is removed and the text completed with "||" unless it already ends so;
// pairs are read up to the first empty part. Each pair becomes "description (patterns)", the
// patterns split at ";"; their ASCII letters match either case, and characters that Qt's filter
// syntax cannot carry (spaces, brackets, anything beyond ASCII) match any one character. An empty
// filter text gives no filter at all.
QStringList qtNameFilters(const std::string& filterText);

}  // namespace brelquin
