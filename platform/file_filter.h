#pragma once
// Turns the program's filter text, "description|pattern|" pairs, into Qt's name filters.

#include <QStringList>
#include <string>

namespace brelquin {

// White space at the end is removed and the text completed with "||" unless it already ends so;
// pairs are read up to the first empty description. Each pair becomes "description (pattern)", the
// pattern's letters matching either case. An empty filter text gives no filter at all.
QStringList qtNameFilters(const std::string& filterText);

}  // namespace brelquin
