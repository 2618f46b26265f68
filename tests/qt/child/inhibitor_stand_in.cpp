// Stands in for the desktop's inhibitors on a private bus, for the tests of the hold on a session
// end. The arguments name what it offers:
//   session-manager         the session manager's Inhibit and Uninhibit
//   silent-session-manager  a session manager that never answers
//   portal                  the portal's Inhibit, released by a Close of its request
//   login1                  logind's Inhibit, which answers with a pipe's write end
// Once its names are on the bus it writes "bus ADDRESS" on a line of its own; then one line per
// call it gets. Its own method Held (io.brelquin.InhibitorStandIn at /io/brelquin/StandIn) says
// what is held at that moment: one description per hold, sorted, joined by " | ", or "nothing".
// A logind hold ends when the last copy of its write end closes. It ends when its standard input
// closes.

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <map>

namespace {

const QString kStandIn = QStringLiteral("io.brelquin.InhibitorStandIn");
const QString kStandInPath = QStringLiteral("/io/brelquin/StandIn");
const QString kSessionManagerPath = QStringLiteral("/org/gnome/SessionManager");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Whether the pipe whose read end this is has no write end left.
bool writeEndsClosed(int readEnd) {
    pollfd poll = {readEnd, POLLIN, 0};
    return ::poll(&poll, 1, 0) == 1 && (poll.revents & POLLHUP);
}

class Inhibitors : public QDBusVirtualObject {
  public:
    explicit Inhibitors(bool silentSessionManager) : silent_(silentSessionManager) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        say(QStringLiteral("call: %1 %2").arg(message.path(), message.member()));
        const QString path = message.path();
        if (path == kSessionManagerPath && silent_) return true;  // no answer, ever
        QDBusMessage reply;
        if (path == kStandInPath && message.member() == QLatin1String("Held"))
            reply = message.createReply(held());
        else if (path == kSessionManagerPath)
            reply = sessionManager(message);
        else if (path == kPortalPath || path.startsWith(kPortalPath + '/'))
            reply = portal(message);
        else if (path == kLogindPath)
            reply = logind(message);
        else
            return false;
        bus.send(reply);
        return true;
    }

  private:
    QDBusMessage sessionManager(const QDBusMessage& message) {
        const QVariantList a = message.arguments();
        if (message.member() == QLatin1String("Inhibit") && a.size() == 4) {
            holds_[QStringLiteral("cookie %1").arg(++count_)] =
                QStringLiteral("session manager: app %1, window %2, reason %3, flags %4")
                    .arg(a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString());
            return message.createReply(QVariant::fromValue(static_cast<quint32>(count_)));
        }
        if (message.member() == QLatin1String("Uninhibit") && a.size() == 1 &&
            holds_.erase(QStringLiteral("cookie %1").arg(a[0].toUInt())) == 1)
            return message.createReply();
        return message.createErrorReply(QStringLiteral("org.gnome.SessionManager.GeneralError"),
                                        QStringLiteral("no such call or cookie"));
    }

    QDBusMessage portal(const QDBusMessage& message) {
        const QVariantList a = message.arguments();
        if (message.member() == QLatin1String("Inhibit") && a.size() == 3) {
            const QString request = kPortalPath + QStringLiteral("/request/1_1/t%1").arg(++count_);
            holds_[request] =
                QStringLiteral("portal: window '%1', flags %2, reason %3")
                    .arg(a[0].toString(), a[1].toString(),
                         qdbus_cast<QVariantMap>(a[2]).value(QStringLiteral("reason")).toString());
            return message.createReply(QVariant::fromValue(QDBusObjectPath(request)));
        }
        if (message.member() == QLatin1String("Close") && holds_.erase(message.path()) == 1)
            return message.createReply();
        return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such call"));
    }

    QDBusMessage logind(const QDBusMessage& message) {
        const QVariantList a = message.arguments();
        int ends[2];
        if (message.member() != QLatin1String("Inhibit") || a.size() != 4 || pipe(ends) != 0)
            return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no"));
        pipes_[ends[0]] =
            QStringLiteral("logind: what %1, who %2, why %3, mode %4")
                .arg(a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString());
        const QDBusUnixFileDescriptor writeEnd(ends[1]);  // a copy of its own
        close(ends[1]);
        return message.createReply(QVariant::fromValue(writeEnd));
    }

    QString held() {
        for (auto it = pipes_.begin(); it != pipes_.end();) {
            if (!writeEndsClosed(it->first)) {
                ++it;
                continue;
            }
            close(it->first);
            it = pipes_.erase(it);
        }
        QStringList lines;
        for (const auto& [key, description] : holds_) lines << description;
        for (const auto& [fd, description] : pipes_) lines << description;
        lines.sort();
        return lines.isEmpty() ? QStringLiteral("nothing") : lines.join(QStringLiteral(" | "));
    }

    bool silent_;
    int count_ = 0;
    std::map<QString, QString> holds_;  // by cookie or request path
    std::map<int, QString> pipes_;      // by the read end of the pipe
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QStringList offered = app.arguments().mid(1);
    Inhibitors inhibitors(offered.contains(QStringLiteral("silent-session-manager")));
    bus.registerVirtualObject(kStandInPath, &inhibitors);
    bus.registerService(kStandIn);
    if (offered.contains(QStringLiteral("session-manager")) ||
        offered.contains(QStringLiteral("silent-session-manager"))) {
        bus.registerVirtualObject(kSessionManagerPath, &inhibitors);
        bus.registerService(QStringLiteral("org.gnome.SessionManager"));
    }
    if (offered.contains(QStringLiteral("portal"))) {
        bus.registerVirtualObject(kPortalPath, &inhibitors, QDBusConnection::SubPath);
        bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    if (offered.contains(QStringLiteral("login1"))) {
        bus.registerVirtualObject(kLogindPath, &inhibitors);
        bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    say(QStringLiteral("bus ") + qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    return QCoreApplication::exec();
}
