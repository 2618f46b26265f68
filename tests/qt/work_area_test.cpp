// The window starts centred on the work area: on a virtual X display whose desktop reserves a
// strip at the bottom for a panel (the work area it announces), the real program places its
// window clear of that strip.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace brelquin {
namespace {

class VirtualDisplay {
  public:
    VirtualDisplay() {
        // Xvfb picks a free display number and says it on standard output; it keeps the root
        // window's properties when a client such as xprop disconnects (no reset).
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"});
        if (server_.waitForStarted() && server_.waitForReadyRead(20000))
            name_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    const QString& name() const { return name_; }

    // Announces the work area as a desktop's window manager does: _NET_WORKAREA on the root
    // window, and in _NET_SUPPORTED that it keeps it.
    bool setWorkArea(int left, int top, int width, int height) const {
        const QString area =
            QStringLiteral("%1, %2, %3, %4").arg(left).arg(top).arg(width).arg(height);
        return setRootProperty("_NET_SUPPORTED", "32a", "_NET_WORKAREA") &&
               setRootProperty("_NET_WORKAREA", "32c", area);
    }

  private:
    bool setRootProperty(const QString& name, const QString& format, const QString& value) const {
        return QProcess::execute("xprop", {"-display", name_, "-root", "-f", name, format, "-set",
                                           name, value}) == 0;
    }

    QProcess server_;
    QString name_;
};

TEST(WindowAtStart, IsCentredOnTheWorkAreaThatTheDesktopAnnounces) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    const struct {
        const char* desktop;
        int left, top, width, height;
        int frameLeft, frameTop;
    } cases[] = {
        {"a panel at the bottom", 0, 0, 1280, 760, 193, 64},
        {"a panel at the top and one on the left", 48, 30, 1232, 770, 217, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        ASSERT_TRUE(display.setWorkArea(c.left, c.top, c.width, c.height));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display.name());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRELQUIN_CHILD), {"place"});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(
            output.contains(QStringLiteral("frame at %1,%2").arg(c.frameLeft).arg(c.frameTop)))
            << output.toStdString();
    }
}

}  // namespace
}  // namespace brelquin
