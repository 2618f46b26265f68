#include "frontends/qt/file_dialog/file_filter.h"

#include "core/filter_text.h"
#include "frontends/qt/conversions.h"

namespace brelquin {
namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character that a Qt filter carries as itself: the set that Qt's dialogs parse between the
// parentheses of "description (patterns)", without the space, which separates patterns there, and
// without the brackets, which start a class.
bool isCarried(char32_t c) {
    return (c >= '0' && c <= '9') || QStringView(u"_.,*?+;#-@{}/!<>$%&=^~:|").contains(QChar(c));
}

// The pattern in Qt's filter syntax and as an exact wildcard: "*.jpg" -> "*.[jJ][pP][gG]", listed
// whatever the letter case, as the naming rule matches the extension, also by dialogs that match
// case-sensitively. A character that Qt's filter syntax cannot carry becomes "?" in the first, so
// that the file still shows up rather than the whole filter failing to parse, and stays in the
// second.
struct Pattern {
    QString qt, exact;
    bool widened = false;  // `qt` lists more than `exact`
};

Pattern patternsFor(const QString& pattern) {
    Pattern result;
    for (const char32_t c : pattern.toUcs4()) {
        QString same;
        if (isAsciiLetter(c)) {
            const QChar letter(static_cast<char16_t>(c));
            same = QLatin1Char('[') + letter.toLower() + letter.toUpper() + QLatin1Char(']');
        } else if (c == '[' || c == ']') {
            same = QLatin1Char('[') + QChar(static_cast<char16_t>(c)) + QLatin1Char(']');
        } else if (isCarried(c)) {
            same = QChar(static_cast<char16_t>(c));
        } else {
            result.qt += QLatin1Char('?');
            result.exact += QString::fromUcs4(&c, 1);
            result.widened = true;
            continue;
        }
        result.qt += same;
        result.exact += same;
    }
    return result;
}

}  // namespace

std::vector<NameFilter> nameFilters(const std::string& filterText) {
    std::vector<NameFilter> filters;
    for (const FilterPair& pair : filterPairs(filterText)) {
        NameFilter filter;
        QStringList qtPatterns;
        const QString patterns = fromUtf8(pair.pattern);
        for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (p.trimmed() == QLatin1String("*.")) {
                filter.withoutExtension = filter.viewMatches = true;
                continue;
            }
            const Pattern pattern = patternsFor(p.trimmed());
            qtPatterns << pattern.qt;
            filter.patterns << pattern.exact;
            filter.viewMatches = filter.viewMatches || pattern.widened;
        }
        const QStringList shown =
            filter.withoutExtension ? QStringList{QStringLiteral("*")} : qtPatterns;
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
