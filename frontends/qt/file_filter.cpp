#include "frontends/qt/file_filter.h"

#include "core/filter_text.h"
#include "frontends/qt/conversions.h"

namespace brelquin {
namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character that a Qt pattern carries as itself: Qt splits patterns at spaces and cannot parse
// a filter whose pattern holds characters outside a small ASCII set, and brackets start a class.
bool isPlainPatternChar(char32_t c) {
    return (c >= '0' && c <= '9') || c == '*' || c == '?' || c == '.' || c == '_' || c == '-';
}

// "*.jpg" -> "*.[jJ][pP][gG]": listed whatever the letter case, as the naming rule matches the
// extension, also by dialogs that match case-sensitively. Any other character becomes "?", so
// that the file still shows up rather than the whole filter failing to parse.
QString qtPattern(const QString& pattern) {
    QString result;
    for (const char32_t c : pattern.toUcs4()) {
        if (isAsciiLetter(c)) {
            const QChar letter(static_cast<char16_t>(c));
            result += QLatin1Char('[') + letter.toLower() + letter.toUpper() + QLatin1Char(']');
        } else if (isPlainPatternChar(c)) {
            result += QChar(static_cast<char16_t>(c));
        } else {
            result += QLatin1Char('?');
        }
    }
    return result;
}

}  // namespace

std::vector<NameFilter> nameFilters(const std::string& filterText) {
    std::vector<NameFilter> filters;
    for (const FilterPair& pair : filterPairs(filterText)) {
        NameFilter filter;
        const QString patterns = fromUtf8(pair.pattern);
        for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (p.trimmed() == QLatin1String("*.")) {
                filter.withoutExtension = true;
            } else {
                filter.patterns << qtPattern(p.trimmed());
            }
        }
        const QStringList shown =
            filter.withoutExtension ? QStringList{QStringLiteral("*")} : filter.patterns;
        filter.qtFilter = fromUtf8(pair.description) + QLatin1String(" (") +
                          shown.join(QLatin1Char(' ')) + QLatin1Char(')');
        filters.push_back(std::move(filter));
    }
    return filters;
}

QStringList qtNameFilters(const std::string& filterText) {
    QStringList filters;
    for (const NameFilter& f : nameFilters(filterText)) filters << f.qtFilter;
    return filters;
}

bool hasNoExtension(const QString& name) {
    return name.indexOf(QLatin1Char('.'), 1) < 0 || name.endsWith(QLatin1Char('.'));
}

}  // namespace brelquin
