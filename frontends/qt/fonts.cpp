#include "frontends/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace brelquin {
namespace {

QStringList candidates(FontFace face) {
    switch (face) {
        case FontFace::Song:
            return {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")};
        case FontFace::Kai:
            return {QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi_GB2312"),
                    QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")};
        case FontFace::Hei:
            return {QStringLiteral("黑体"), QStringLiteral("SimHei"),
                    QStringLiteral("Noto Sans CJK SC")};
        case FontFace::HanGui:
            // At 12 pixels the sans face reads better than the thin strokes of the free serif
            // ones, and it is the one the same desktop shows under a Chinese locale.
            return {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
        case FontFace::Default:
            break;
    }
    return {};
}

}  // namespace

QFont unitFont(FontFace face, int pixelHeight) {
    const QStringList wanted = candidates(face);
    const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setFamilies(wanted);  // fallback order when none of them is installed under that name
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            break;
        }
    }
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QFont defaultGuiFont(const QFont& system) {
    const QString family = QFontInfo(system).family();
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
        return system;
    return unitFont(kHanGuiFont.face, kHanGuiFont.pixelHeight);
}

}  // namespace brelquin
