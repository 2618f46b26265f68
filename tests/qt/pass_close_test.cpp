// The rename pass does not yield: a close request made while it runs (the window manager's close
// of the window or of the progress window, a quit of the application, the platform's end of the
// application at a session end, a close event straight to the window) is refused. The window
// stays, every file is renamed, the completion box and the log's completion line appear, and the
// program runs on until it is closed afterwards. A termination signal waits for the pass too, then
// ends the program. The program runs in a child process (child/child_main.cpp), its pass slowed
// down so that it lasts some seconds.

#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <tuple>
#include <vector>

#include "support/files_to_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

constexpr int kFiles = 2000;

// The child's standard output once it has ended by itself.
std::string runChild(QProcess& program, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_CHILD), arguments);
    EXPECT_TRUE(program.waitForFinished(120000));
    return program.readAllStandardOutput().toStdString();
}

// A request made during the pass, and what the child reports after it, in this order.
struct PassRequest {
    const char* request;
    const char* after;
};

// A close request is refused: the box over the window, the log, the program still there
// afterwards.
constexpr const char* kRefused =
    "box: 整理完成！, window shown: 1\n"
    "pass over, completion line in the log: 1\n"
    "running after the pass, window shown: 1\n";
// A logout, a closed terminal, a service manager or Ctrl+C: the signal waits for the pass, which
// renames every file; then the program ends normally, without waiting for its completion box.
constexpr const char* kEndsAfterThePass =
    "pass over, completion line in the log: 1\n"
    "exit routine ran:";

const PassRequest kPassRequests[] = {
    {"window-manager-close", kRefused},
    {"window-manager-close-progress", kRefused},
    {"quit", kRefused},
    {"application-termination", kRefused},
    {"close-event", kRefused},
    {"SIGTERM", kEndsAfterThePass},
    {"SIGHUP", kEndsAfterThePass},
    {"SIGINT", kEndsAfterThePass},
};

class ARequestDuringThePass : public ::testing::TestWithParam<PassRequest> {};

TEST_P(ARequestDuringThePass, WaitsForTheLastRenameAndEndsAsItShould) {
    test::TempFolder temp;
    const std::vector<std::string> expected = test::makeFilesToRename(temp, kFiles);

    QProcess program;
    const std::string output = runChild(
        program, {"pass", QString::fromStdString(temp.utf8Path("相片")), GetParam().request});
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(output.find(std::string("request made during the pass: ") + GetParam().request +
                          "\n" + GetParam().after),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ARequestDuringThePass, ::testing::ValuesIn(kPassRequests),
                         [](const auto& info) {
                             std::string name = info.param.request;
                             std::erase(name, '-');
                             return name;
                         });

// Outside the pass the program ends at once, as a close of its window ends it, also while a
// dialog waits for the user.
class ATerminationSignalOutsideThePass
    : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(ATerminationSignalOutsideThePass, EndsTheProgramAtOnce) {
    const auto [where, signal] = GetParam();
    QProcess program;
    const std::string output = runChild(program, {"signal", where, signal});
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(output.find("exit routine ran:"), std::string::npos) << output;
    EXPECT_EQ(output.find("still running"), std::string::npos) << output;
    if (std::string(where) == "in-dialog") {
        EXPECT_NE(output.find("folder dialog open\nfolder choice over\n"), std::string::npos)
            << output;
    }
}

INSTANTIATE_TEST_SUITE_P(EachSignal, ATerminationSignalOutsideThePass,
                         ::testing::Combine(::testing::Values("at-rest", "in-dialog"),
                                            ::testing::Values("SIGTERM", "SIGHUP", "SIGINT")),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param)) + "_" +
                                                std::get<1>(info.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace brelquin
