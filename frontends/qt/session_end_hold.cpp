#include "frontends/qt/session_end_hold.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QSessionManager>
#include <QVariantMap>
#include <QWindow>

#include "core/session_end_reason.h"

namespace brelquin {
namespace {

// Long enough for a bus under load, short enough that a pass never waits long on one that does not
// answer. The calls block without an event loop: nothing else runs meanwhile.
constexpr int kCallTimeoutMs = 500;
// The logout flag of the session manager's and of the portal's Inhibit alike.
constexpr quint32 kLogout = 1;

const QString kSessionManager = QStringLiteral("org.gnome.SessionManager");
const QString kSessionManagerPath = QStringLiteral("/org/gnome/SessionManager");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kLogind = QStringLiteral("org.freedesktop.login1");

int holdsAlive = 0;

QString reason() {
    return QString::fromUtf8(kSessionEndWaitReason);
}

// The answer to `request`, or an error: no bus, no such service, or no answer in time.
QDBusMessage call(const QDBusConnection& bus, const QDBusMessage& request) {
    if (!bus.isConnected())
        return request.createErrorReply(QDBusError::Disconnected, QStringLiteral("no bus"));
    return bus.call(request, QDBus::Block, kCallTimeoutMs);
}

bool answered(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
}

// The window's X11 id where the program runs on X11, the one thing both inhibitors can name.
quint32 x11Id(const QWindow* window) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
    return static_cast<quint32>(window->winId());
}

// The session manager's cookie; `absent` says whether no session manager is on the bus at all.
std::optional<unsigned> inhibitThroughSessionManager(const QDBusConnection& bus, quint32 window,
                                                     bool& absent) {
    QDBusMessage request = QDBusMessage::createMethodCall(
        kSessionManager, kSessionManagerPath, kSessionManager, QStringLiteral("Inhibit"));
    request << QGuiApplication::desktopFileName() << window << reason() << kLogout;
    const QDBusMessage reply = call(bus, request);
    absent = QDBusError(reply).type() == QDBusError::ServiceUnknown;
    if (!answered(reply)) return std::nullopt;
    return reply.arguments().constFirst().toUInt();
}

// The portal's request object, which lives until it is closed; empty when it refused.
QString inhibitThroughPortal(const QDBusConnection& bus, quint32 window) {
    QDBusMessage request = QDBusMessage::createMethodCall(
        kPortal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    const QString parent = window ? QStringLiteral("x11:%1").arg(window, 0, 16) : QString();
    request << parent << kLogout << QVariantMap{{QStringLiteral("reason"), reason()}};
    const QDBusMessage reply = call(bus, request);
    if (!answered(reply)) return {};
    return qdbus_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
}

// logind's hold on a shutdown and a sleep: a descriptor, released when its last copy closes.
QDBusUnixFileDescriptor inhibitThroughLogind() {
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) return {};
    QDBusMessage request = QDBusMessage::createMethodCall(
        kLogind, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    request << QStringLiteral("shutdown:sleep") << QGuiApplication::applicationName() << reason()
            << QStringLiteral("block");
    const QDBusMessage reply = call(bus, request);
    if (!answered(reply)) return {};
    return qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
}

}  // namespace

SessionEndHold::SessionEndHold(const QWindow* window) {
    ++holdsAlive;
    const QDBusConnection session = QDBusConnection::sessionBus();
    bool noSessionManager = false;
    sessionManagerCookie_ = inhibitThroughSessionManager(session, x11Id(window), noSessionManager);
    // The portal passes a hold on to the session manager: asked only where there is none.
    if (noSessionManager) portalRequest_ = inhibitThroughPortal(session, x11Id(window));
    logindHold_ = inhibitThroughLogind();
}

SessionEndHold::~SessionEndHold() {
    --holdsAlive;
    // Sent without waiting for an answer; the messages leave in order, before any later call.
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (sessionManagerCookie_) {
        QDBusMessage release = QDBusMessage::createMethodCall(
            kSessionManager, kSessionManagerPath, kSessionManager, QStringLiteral("Uninhibit"));
        release << *sessionManagerCookie_;
        session.send(release);
    }
    if (!portalRequest_.isEmpty())
        session.send(QDBusMessage::createMethodCall(
            kPortal, portalRequest_, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Close")));
    // logindHold_ closes its descriptor as it goes.
}

bool SessionEndHold::active() {
    return holdsAlive > 0;
}

void answerSaveYourself() {
    // Doing nothing is agreeing; a cancel counts only where the session manager lets the program
    // interact, and asking it whether it does waits for its answer.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [](QSessionManager& manager) {
                         if (SessionEndHold::active() && manager.allowsInteraction())
                             manager.cancel();
                     });
}

}  // namespace brelquin
