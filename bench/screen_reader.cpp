// A screen reader's part on the accessibility bus, for the benchmark: it asks the AT-SPI registry
// for the events that a screen reader listens to, so that applications send them, and receives
// them, until it is ended. Run on a session bus with at-spi-bus-launcher; prints "listening" once
// the registry has its listeners, then, when ended by SIGTERM, how many events and characters of
// changed text it received.

#include <unistd.h>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

namespace {

int stopPipe[2];

class Listener : public QObject {
    Q_OBJECT
  public:
    long long events = 0, textCharacters = 0;

  public Q_SLOTS:
    void event(const QDBusMessage& message) {
        ++events;
        const QList<QVariant> args = message.arguments();
        if (message.member() == QLatin1String("TextChanged") && args.size() >= 4)
            textCharacters += qvariant_cast<QDBusVariant>(args[3]).variant().toString().size();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    Listener listener;
    const QString objectEvents = QStringLiteral("org.a11y.atspi.Event.Object");
    for (const char* signal : {"TextChanged", "TextCaretMoved", "ChildrenChanged", "StateChanged",
                               "PropertyChange", "ActiveDescendantChanged", "TextSelectionChanged"})
        bus.connect(QString(), QString(), objectEvents, QLatin1String(signal), &listener,
                    SLOT(event(QDBusMessage)));
    for (const char* name :
         {"object:text-changed", "object:text-caret-moved", "object:children-changed",
          "object:state-changed", "object:property-change", "object:active-descendant-changed",
          "object:text-selection-changed", "focus:", "window:"}) {
        QDBusMessage reg = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        reg << QString::fromLatin1(name);
        const QDBusMessage answer = bus.call(reg);
        if (answer.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "the registry refused %s: %s\n", name,
                         qPrintable(answer.errorMessage()));
            return 1;
        }
    }
    std::printf("listening\n");
    std::fflush(stdout);

    if (pipe(stopPipe) != 0) return 1;
    std::signal(SIGTERM, [](int) { (void)!write(stopPipe[1], "x", 1); });
    QSocketNotifier stop(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("%lld events, %lld characters of changed text\n", listener.events,
                listener.textCharacters);
    return 0;
}

#include "screen_reader.moc"
