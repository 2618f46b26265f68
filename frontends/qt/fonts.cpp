/*
 * Picks fonts by installed family name: a face becomes an ordered list of candidate names, and the
 * default GUI font uses the same search when the system's lacks Simplified Chinese.
 */
#include "frontends/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "core/font_faces.h"
#include "frontends/qt/conversions.h"

namespace brelquin {
namespace {

QStringList candidates(FontFace face) {
    QStringList names;
    for (std::string_view name : faceNames(face)) names << fromUtf8(name);
    return names;
}

}  // namespace

QFont unitFont(FontFace face, int pixelHeight) {
    const QStringList wanted = candidates(face);
    const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setFamilies(wanted);  // fallback order when none of them is installed under that name
    for (const QString& family : wanted) {
        // The first installed name is set alone; when none matches, the whole list stays for Qt to
        // substitute from.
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
    // QFontInfo gives the family really used, which may differ from the one `system` asks for.
    const QString family = QFontInfo(system).family();
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
        return system;
    return unitFont(kHanGuiFont.face, kHanGuiFont.pixelHeight);
}

}  // namespace brelquin
