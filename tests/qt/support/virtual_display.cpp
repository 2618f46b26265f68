#include "support/virtual_display.h"

#include <QStringList>

namespace brelquin::test {

VirtualDisplay::VirtualDisplay() {
    // Xvfb picks a free display number and says it on standard output; it keeps the root window's
    // properties when a client such as xprop disconnects (no reset).
    server_.start(
        "Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    if (server_.waitForStarted() && server_.waitForReadyRead(20000))
        name_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
}

VirtualDisplay::~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished()) server_.kill();
}

bool VirtualDisplay::setWorkArea(int left, int top, int width, int height) const {
    const QString area = QStringLiteral("%1, %2, %3, %4").arg(left).arg(top).arg(width).arg(height);
    return setRootProperty("_NET_SUPPORTED", "32a", "_NET_WORKAREA") &&
           setRootProperty("_NET_WORKAREA", "32c", area);
}

bool VirtualDisplay::setRootProperty(const QString& name, const QString& format,
                                     const QString& value) const {
    return QProcess::execute(
               "xprop", {"-display", name_, "-root", "-f", name, format, "-set", name, value}) == 0;
}

}  // namespace brelquin::test
