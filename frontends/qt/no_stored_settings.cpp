#include "frontends/qt/no_stored_settings.h"

#include <QSettings>

namespace brelquin {

void keepQtSettingsOff() {
    // A path below a device file: no folder can be made there, so Qt's writes fail quietly.
    static const bool done = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)done;
}

}  // namespace brelquin
