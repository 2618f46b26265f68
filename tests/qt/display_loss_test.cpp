// The X display goes away in the middle of a rename pass: the pass still renames every file, no
// completion box opens, and then Qt ends the program with its exit status 1. The program runs in
// a child process (child/child_main.cpp) on a virtual X display of the test's own, its pass slowed
// down to last some seconds; a second into it the child kills the X server.

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace brelquin {
namespace {

constexpr int kFiles = 2000;

// An X server on a free display number, which it says on standard output.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (server_.waitForStarted() && server_.waitForReadyRead(20000))
            name_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
    }
    ~VirtualDisplay() {
        server_.kill();
        server_.waitForFinished();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QString& name() const { return name_; }
    qint64 processId() const { return server_.processId(); }

  private:
    QProcess server_;
    QString name_;
};

TEST(ADisplayLostDuringThePass, LeavesEveryFileRenamedBeforeQtEndsTheProgram) {
    test::TempFolder temp;
    std::vector<std::string> expected;
    for (int i = 1; i <= kFiles; ++i) {
        const std::string name =
            QStringLiteral("f%1.jpg").arg(i, 4, 10, QLatin1Char('0')).toStdString();
        temp.makeFile("相片/" + name, name);
        expected.push_back(std::to_string(i) + ".jpg=" + name);
    }
    std::sort(expected.begin(), expected.end());
    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.name());
    env.insert("BRELQUIN_X_SERVER_PID", QString::number(display.processId()));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_CHILD),
                  {"pass", QString::fromStdString(temp.utf8Path("相片")), "lose-display"});
    ASSERT_TRUE(program.waitForFinished(120000));
    const std::string output = program.readAllStandardOutput().toStdString();
    const std::string errors = program.readAllStandardError().toStdString();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(program.exitCode(), 1) << errors;
    EXPECT_NE(errors.find("The X11 connection broke"), std::string::npos) << errors;
    EXPECT_NE(output.find("display lost during the pass: 1\n"
                          "request made during the pass: lose-display\n"
                          "pass over, completion line in the log: 1\n"
                          "exit routine ran:"),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

}  // namespace
}  // namespace brelquin
