#include "frontends/qt/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brelquin {

bool loadChineseQtTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qt_zh_CN"), folder))
            return app.installTranslator(translator);
    }
    delete translator;
    return false;
}

}  // namespace brelquin
