// The rename pass does not yield: a close request made while it runs (the window manager's close
// of the window or of the progress window, a quit of the application, the platform's end of the
// application at a session end, a close event straight to the window) is refused. The window
// stays, every file is renamed, the completion box and the log's completion line appear, and the
// program runs on until it is closed afterwards. The program runs in a child process
// (child/child_main.cpp), its pass slowed down so that it lasts some seconds.

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace brelquin {
namespace {

constexpr int kFiles = 2000;

class ARequestDuringThePass : public ::testing::TestWithParam<const char*> {};

TEST_P(ARequestDuringThePass, IsRefusedAndThePassEndsWithItsBoxAndLog) {
    test::TempFolder temp;
    std::vector<std::string> expected;
    for (int i = 1; i <= kFiles; ++i) {
        const std::string name =
            QStringLiteral("f%1.jpg").arg(i, 4, 10, QLatin1Char('0')).toStdString();
        temp.makeFile("相片/" + name, name);
        expected.push_back(std::to_string(i) + ".jpg=" + name);
    }
    std::sort(expected.begin(), expected.end());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_CHILD),
                  {"pass", QString::fromStdString(temp.utf8Path("相片")), GetParam()});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const std::string output = program.readAllStandardOutput().toStdString();
    // In this order: the box over the window, the log, the program still there afterwards.
    EXPECT_NE(output.find(std::string("request made during the pass: ") + GetParam() +
                          "\n"
                          "box: 整理完成！, window shown: 1\n"
                          "pass over, completion line in the log: 1\n"
                          "running after the pass, window shown: 1\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ARequestDuringThePass,
                         ::testing::Values("window-manager-close", "window-manager-close-progress",
                                           "quit", "application-termination", "close-event"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace brelquin
