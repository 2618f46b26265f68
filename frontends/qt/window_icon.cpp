#include "frontends/qt/window_icon.h"

// Resources of a static library have to be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(brelquin);
}

namespace brelquin {

QIcon programIcon() {
    static const bool registered = (registerResources(), true);
    (void)registered;
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/DEFAULT_ICON/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace brelquin
