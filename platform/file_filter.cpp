/*
 * Builds Qt's name filters by completing the filter text, splitting it at the bars and reading the
 * parts in pairs, with each pattern rewritten to match either case.
 */
#include "platform/file_filter.h"

namespace brelquin {
namespace {

// "*.jpg" -> "*.[jJ][pP][gG]": the dialog's own matching is case-sensitive on this platform.
QString caseBlindPattern(const QString& pattern) {
    QString result;
    for (QChar c : pattern) {
        // A letter without two cases, such as a Chinese one, stays as it is, like digits and
        // wildcards.
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

}  // namespace

QStringList qtNameFilters(const std::string& filterText) {
    QString text = QString::fromStdString(filterText);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (text.isEmpty()) return {};
    if (!text.endsWith(QLatin1String("||"))) text += QLatin1String("||");

    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList filters;
    // "Images|*.jpg;*.png|" has become "Images|*.jpg;*.png|||", so the empty third part ends the
    // loop after one filter, "Images (*.[jJ][pP][gG] *.[pP][nN][gG])".
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = caseBlindPattern(p.trimmed());
        filters << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

}  // namespace brelquin
