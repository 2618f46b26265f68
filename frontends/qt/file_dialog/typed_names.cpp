#include "frontends/qt/file_dialog/typed_names.h"

namespace brelquin {

QStringList typedPaths(const QString& text, const QDir& folder) {
    QStringList names;
    if (!text.contains(QLatin1Char('"'))) {
        names << text;
    } else {
        const QStringList parts = text.split(QLatin1Char('"'));
        for (qsizetype i = 1; i < parts.size(); i += 2) names << parts[i];
    }
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) {
        const bool home = name == QLatin1String("~") || name.startsWith(QLatin1String("~/"));
        paths << QDir::cleanPath(home ? QDir::homePath() + name.mid(1)
                                      : folder.absoluteFilePath(name));
    }
    return paths;
}

}  // namespace brelquin
