// The window starts centred on the work area: on a virtual X display whose desktop reserves a
// strip at the bottom for a panel (the work area it announces), the real program places its
// window clear of that strip.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "support/virtual_display.h"

namespace brelquin {
namespace {

TEST(WindowAtStart, IsCentredOnTheWorkAreaThatTheDesktopAnnounces) {
    test::VirtualDisplay display;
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
