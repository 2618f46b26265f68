// How the program ends: normally through Esc with exit code 0 after the exit routine, or through
// the run-time error stop with exit code -1 and no exit routine. Each case runs in a child process.

#include <gtest/gtest.h>

#include <QProcess>

#include "core/error_stop.h"

namespace brelquin {
namespace {

// What one child left behind: its exit code and its complete standard output. runChild fills it,
// and the tests judge the ended process from these two alone.
struct ChildRun {
    int exitCode;
    std::string output;
};

ChildRun runChild(const QString& action) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Lets an allocation too large to serve return null instead of ending the child with the
    // sanitizer's report. Appended to the inherited options, so settings of the calling
    // environment stay in force.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":allocator_may_return_null=1");
    child.setProcessEnvironment(env);
    // Standard error stays apart because some tests compare the output as a whole, and a stray Qt
    // warning would break that.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(BRELQUIN_CHILD), {action});
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a ChildRun. After a timeout the test is marked as failed and the code
    // goes on.
    EXPECT_TRUE(child.waitForFinished(30000)) << action.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << action.toStdString();
    return {child.exitCode(), child.readAllStandardOutput().toStdString()};
}

TEST(NormalEnd, EscEndsWithExitCodeZeroAfterReleasingTheVariables) {
    const ChildRun run = runChild("escape");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("exit routine ran: new-name entries 0, current-file entries 0, "
                              "extension absent, folder absent"),
              std::string::npos)
        << run.output;
}

TEST(RuntimeErrorStop, EndsAtOnceWithMinusOneAndWithoutTheExitRoutine) {
    // Each action for the child with the text its box must show. The shift starts from a
    // std::size_t, as 1 << 50 (1125899906842624) does not fit into an int.
    const std::pair<const char*, std::string> cases[] = {
        {"position-below", runtimeErrorText(4, kMessagePositionBelowOne)},
        {"position-above", runtimeErrorText(1, kMessagePositionAboveCount)},
        {"memory", runtimeErrorText(0, memoryFailureMessage(std::size_t{1} << 50))},
        // Qt does not say how much it asked for.
        {"qt-memory", runtimeErrorText(0, kMessageMemoryFailed)},
    };
    for (const auto& [action, text] : cases) {
        // Names the action in failures reported from inside runChild as well.
        SCOPED_TRACE(action);
        const ChildRun run = runChild(action);
        EXPECT_EQ(run.exitCode, 255);  // -1 as a POSIX parent sees it
        EXPECT_EQ(run.output, "box: " + text + "\n") << "shown once, then nothing else ran";
    }
}

TEST(RuntimeErrorStop, ShowsTheErrorBoxWithoutOwnerWithCaptionIconAndOneButton) {
    const std::pair<const char*, std::string> cases[] = {
        {"real-box", runtimeErrorText(4, kMessagePositionBelowOne)},
        {"real-box-qt-memory", runtimeErrorText(0, kMessageMemoryFailed)},
    };
    for (const auto& [action, text] : cases) {
        SCOPED_TRACE(action);
        const ChildRun run = runChild(action);
        EXPECT_EQ(run.exitCode, 255);
        // Compared as a whole, so a second box or any further line of output fails the test too.
        EXPECT_EQ(run.output,
                  "caption: 错误\nicon critical: 1\nbuttons: 1\nparent: 0\nhan glyphs: 1\ntext: " +
                      text + "\n");
    }
}

TEST(StartUp, WithoutAnyDisplayItSaysSoOnStandardErrorAndEndsWithMinusOne) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Names the X11 platform outright: an inherited value such as "offscreen" would let the
    // program start without a display.
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_EXE), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    // Qt's own answer to a platform it cannot start is a fatal message and an abort, which
    // QProcess would report as CrashExit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(program.exitCode(), 255);
    EXPECT_TRUE(program.readAllStandardError().contains("brelquin: "));
}

}  // namespace
}  // namespace brelquin
