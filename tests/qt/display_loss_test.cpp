// The X display goes away in the middle of a rename pass: the pass still renames every file, no
// completion box opens, and then Qt ends the program with its exit status 1. The program runs in
// a child process (child/child_main.cpp) on a virtual X display of the test's own, its pass slowed
// down to last some seconds; a second into it the child kills the X server.

#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <vector>

#include "support/files_to_rename.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace brelquin {
namespace {

constexpr int kFiles = 2000;

TEST(ADisplayLostDuringThePass, LeavesEveryFileRenamedBeforeQtEndsTheProgram) {
    test::TempFolder temp;
    const std::vector<std::string> expected = test::makeFilesToRename(temp, kFiles);
    test::VirtualDisplay display;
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
