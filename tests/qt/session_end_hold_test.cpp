// A rename pass holds a logout, a shutdown and a sleep off from its start to the end of its
// completion box, through whichever of the desktop's inhibitors the buses offer, with the reason
// the system shows; where none is offered, or no bus exists, the pass runs as before. The program
// runs in a child process (child/child_main.cpp) with a pass slowed down to last some seconds; a
// stand-in (child/inhibitor_stand_in.cpp) offers the inhibitors on a private bus of its own, which
// the child takes for both its session bus and its system bus, and says what is held when the
// child asks it: in the middle of the pass, at the completion box and after it. A stand-in X
// session manager in the child asks the program to save itself at the same moments.

#include <gtest/gtest.h>

#include <QProcess>
#include <ostream>
#include <string>
#include <vector>

#include "core/session_end_reason.h"
#include "support/files_to_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

constexpr int kFiles = 2000;

// The stand-in on a private bus that dbus-run-session starts for it, and the bus's address.
class StandIn {
  public:
    explicit StandIn(const QStringList& offered) {
        process_.start(
            QStringLiteral("dbus-run-session"),
            QStringList{QStringLiteral("--"), QStringLiteral(BRELQUIN_STAND_IN)} + offered);
        while (!process_.canReadLine() && process_.waitForReadyRead(60000)) {
        }
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        EXPECT_TRUE(line.startsWith(QStringLiteral("bus unix:"))) << line.toStdString();
        address_ = line.mid(4);
    }

    ~StandIn() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        process_.waitForFinished(60000);
    }

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    const QString& address() const { return address_; }

  private:
    QProcess process_;
    QString address_;
};

// The child's standard output once it has renamed the folder, with `bus` as both its buses.
std::string runPass(QProcess& program, const test::TempFolder& temp, const QString& bus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", bus);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_CHILD),
                  {"pass", QString::fromStdString(temp.utf8Path("相片")), "inhibitors"});
    EXPECT_TRUE(program.waitForFinished(120000));
    return program.readAllStandardOutput().toStdString();
}

const std::string kReason = kSessionEndWaitReason;
const std::string kSessionManager =
    "session manager: app io.brelquin.Brelquin, window 0, reason " + kReason + ", flags 1";
const std::string kPortal = "portal: window '', flags 1, reason " + kReason;
const std::string kLogind =
    "logind: what shutdown:sleep, who Brelquin, why " + kReason + ", mode block";

struct Offer {
    const char* name;
    QStringList services;
    std::string held;  // during the pass and at its box
};

const Offer kOffers[] = {
    {"SessionManagerAndLogind", {"session-manager", "login1"}, kLogind + " | " + kSessionManager},
    // The portal passes its hold on to the session manager: where one answers, it is not asked.
    {"SessionManagerBesideThePortal", {"session-manager", "portal"}, kSessionManager},
    {"PortalWithoutSessionManager", {"portal", "login1"}, kLogind + " | " + kPortal},
    {"LogindAlone", {"login1"}, kLogind},
    // One that never answers holds up the pass no longer than its call's time limit.
    {"SilentSessionManager", {"silent-session-manager", "portal", "login1"}, kLogind},
    {"NoService", {}, "nothing"},
};

void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

class APass : public ::testing::TestWithParam<Offer> {};

TEST_P(APass, HoldsTheSessionEndUntilAfterItsCompletionBox) {
    test::TempFolder temp;
    const std::vector<std::string> expected = test::makeFilesToRename(temp, kFiles);
    const StandIn standIn(GetParam().services);

    QProcess program;
    const std::string output = runPass(program, temp, standIn.address());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(output.find("held during the pass: " + GetParam().held + "\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("box: 整理完成！, window shown: 1\nheld at the box: " + GetParam().held +
                          "\npass over, completion line in the log: 1\nheld after the pass: "
                          "nothing\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

INSTANTIATE_TEST_SUITE_P(EachOffer, APass, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

// The X session manager's save-yourself for a logout, answered through Qt's session management: a
// cancel from the start of the pass to the end of its completion box where the session manager
// lets the program interact (a cancel counts only then), agreement at any other time.
struct SaveYourself {
    const char* request;
    const char* duringThePass;
};

void PrintTo(const SaveYourself& saveYourself, std::ostream* out) {
    *out << saveYourself.request;
}

class ASaveYourself : public ::testing::TestWithParam<SaveYourself> {};

TEST_P(ASaveYourself, IsCancelledOnlyWhileThePassHoldsTheSessionEndOff) {
    test::TempFolder temp;
    const std::vector<std::string> expected = test::makeFilesToRename(temp, kFiles);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELQUIN_CHILD),
                  {"pass", QString::fromStdString(temp.utf8Path("相片")), GetParam().request});
    ASSERT_TRUE(program.waitForFinished(120000));
    const std::string output = program.readAllStandardOutput().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const std::string during = GetParam().duringThePass;
    EXPECT_NE(output.find("save-yourself during the pass: " + during + "\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("box: 整理完成！, window shown: 1\nsave-yourself at the box: " + during +
                          "\npass over, completion line in the log: 1\n"
                          "save-yourself after the pass: agreed\n"
                          "running after the pass, window shown: 1\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

const SaveYourself kSaveYourselves[] = {
    {"save-yourself", "cancelled"},
    {"save-yourself-without-interaction", "agreed"},
};

INSTANTIATE_TEST_SUITE_P(EachInteractStyle, ASaveYourself, ::testing::ValuesIn(kSaveYourselves),
                         [](const auto& info) {
                             std::string name = info.param.request;
                             std::erase(name, '-');
                             return name;
                         });

// Where no bus can be reached at all, the pass renames every file as before.
TEST(APassWithoutABus, RenamesEveryFile) {
    test::TempFolder temp;
    const std::vector<std::string> expected = test::makeFilesToRename(temp, kFiles);
    QProcess program;
    const std::string output =
        runPass(program, temp, "unix:path=" + QString::fromStdString(temp.utf8Path("no-bus")));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(output.find("box: 整理完成！, window shown: 1\nheld at the box: no answer\n"
                          "pass over, completion line in the log: 1\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(temp.onDisk("相片"), expected);
}

}  // namespace
}  // namespace brelquin
