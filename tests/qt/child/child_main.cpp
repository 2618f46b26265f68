// A child process for the tests of what ends the process. It runs the real start-up and, once the
// window is up, does what the first argument names:
//   escape          press Esc in the window (a normal end)
//   position-below  read entry 0 of the current-file list
//   position-above  read entry 2 of the one-entry current-file list
//   memory          ask for more memory than the address space holds
//   qt-memory       the same through a Qt container, which allocates with malloc
//   real-box        read entry 0 with the platform's error box, and describe the box
//   real-box-qt-memory  the same for qt-memory: the box opens while the exception is in flight
//   screenshot PATH save a picture of the window as it stands at start, then end normally
//   place           say where the window's frame is once it is on the screen, then end normally
//   pass FOLDER REQUEST  rename every file of FOLDER to its number in a pass slowed down to last
//                   some seconds, make the close request REQUEST a second into it, answer the
//                   completion box, then say whether the program still runs and end normally;
//                   a REQUEST of SIGTERM, SIGHUP or SIGINT sends that signal to the program, and
//                   the box is left for the program; a REQUEST of inhibitors asks the stand-in
//                   inhibitor service (inhibitor_stand_in.cpp) what is held, during the pass, at
//                   its completion box and after it; a REQUEST of save-yourself (or
//                   save-yourself-without-interaction) has a stand-in X session manager ask the
//                   program to save itself for a logout, during the pass, at its completion box
//                   and after it; a REQUEST of lose-display kills the X server whose process id
//                   BRELQUIN_X_SERVER_PID gives, and waits until the program's connection has
//                   seen it go
//   signal WHERE SIGNAL  send SIGNAL to the program with the window at rest (WHERE: at-rest) or
//                   with the folder dialog open (in-dialog), and say so if it still runs after that
// Error boxes other than the real one are written to standard output. A marker registered before
// start-up shows whether the exit routines ran, and in what state they left the variables.

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <private/qguiapplication_p.h>
#include <private/qobject_p.h>
#include <private/qsessionmanager_p.h>
#include <qpa/qplatformsessionmanager.h>
#include <qpa/qwindowsysteminterface.h>

#include "core/error_stop.h"
#include "core/state.h"
#include "core/units.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/startup.h"
#include "platform/file_rename.h"
#include "selection/picked_folder.h"

namespace {

std::string action;
QString screenshotPath;

void afterExitRoutine() {
    const brelquin::State& s = brelquin::programState();
    std::printf(
        "exit routine ran: new-name entries %zu, current-file entries %zu, extension %s, folder "
        "%s\n",
        s.newNames.size(), s.currentFiles.size(), s.extensionText ? "present" : "absent",
        s.folderText ? "present" : "absent");
    std::fflush(stdout);
}

void describeBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(20, describeBox);
        return;
    }
    // Drawn in a face of its own that has the Han glyphs of the text, whatever the desktop's font.
    const QString text = box->text();
    const QRawFont face = QRawFont::fromFont(box->findChild<QLabel*>("qt_msgbox_label")->font());
    bool hanGlyphs = true;
    for (char32_t c : text.toUcs4())
        if (c > 0x2E80 && !face.supportsCharacter(c)) hanGlyphs = false;
    std::printf(
        "caption: %s\nicon critical: %d\nbuttons: %d\nparent: %d\nhan glyphs: %d\ntext: %s\n",
        box->windowTitle().toUtf8().constData(), box->icon() == QMessageBox::Critical,
        static_cast<int>(box->buttons().size()), box->parent() != nullptr, hanGlyphs,
        text.toUtf8().constData());
    std::fflush(stdout);
    box->button(QMessageBox::Ok)->click();
}

// The program's window, once it is up and active (a loaded machine may take a while). Asked to
// become active, for an X display without a window manager, where nothing else makes it so.
QWidget* programWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("window") || !QTest::qWaitForWindowExposed(w, 20000))
            continue;
        w->activateWindow();
        if (QTest::qWaitForWindowActive(w, 20000)) return w;
    }
    std::printf("no active window\n");
    std::exit(3);
}

// The termination signal of that name, or 0.
int signalNamed(const std::string& name) {
    if (name == "SIGTERM") return SIGTERM;
    if (name == "SIGHUP") return SIGHUP;
    if (name == "SIGINT") return SIGINT;
    return 0;
}

// The pass and the close request made during it.
namespace pass {

// The program's window, active or not.
QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("window")) return w;
    std::exit(3);
}

QString folder;
std::string request;
brelquin::RenameSystemCalls system;
QElapsedTimer clock;
bool requested = false;

// What the stand-in inhibitor service holds now, asked on the connection that the program's own
// releases leave by, so that it answers after them.
void sayWhatIsHeld(const char* when) {
    const QString standIn = QStringLiteral("io.brelquin.InhibitorStandIn");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(standIn, QStringLiteral("/io/brelquin/StandIn"), standIn,
                                       QStringLiteral("Held")),
        QDBus::Block, 20000);
    const QString held = reply.type() == QDBusMessage::ReplyMessage
                             ? reply.arguments().value(0).toString()
                             : QStringLiteral("no answer");
    std::printf("held %s: %s\n", when, held.toUtf8().constData());
    std::fflush(stdout);
}

// An X session manager as Qt's xcb plugin drives it on a save-yourself for a logout: the program
// answers through QGuiApplication::commitDataRequest, which may ask to interact and may cancel.
class StandInSessionManager : public QPlatformSessionManager {
  public:
    explicit StandInSessionManager(bool interactionAllowed)
        : QPlatformSessionManager({}, {}), interactionAllowed_(interactionAllowed) {}

    bool allowsInteraction() override { return interactionAllowed_; }
    void cancel() override { cancelled_ = true; }

    // Asks the program to save itself, as the session manager's message does, and says what it
    // answered.
    void saveYourself(const char* when) {
        cancelled_ = false;
        appCommitData();
        std::printf("save-yourself %s: %s\n", when, cancelled_ ? "cancelled" : "agreed");
        std::fflush(stdout);
    }

  private:
    bool interactionAllowed_;
    bool cancelled_ = false;
};

StandInSessionManager* sessionManager = nullptr;

// Puts the stand-in where the platform's session manager was; the application deletes it. Qt
// exports no type information of its private part, which UBSan's check of the cast would need.
__attribute__((no_sanitize("vptr"))) void replaceSessionManager(bool interactionAllowed) {
    auto* d = static_cast<QSessionManagerPrivate*>(
        QObjectPrivate::get(QGuiApplicationPrivate::instance()->session_manager));
    delete d->platformSessionManager;
    d->platformSessionManager = sessionManager = new StandInSessionManager(interactionAllowed);
}

// The X server goes away; the program's connection sees it at once, from its reader thread.
void loseDisplay() {
    kill(static_cast<pid_t>(qEnvironmentVariableIntValue("BRELQUIN_X_SERVER_PID")), SIGKILL);
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    QElapsedTimer waited;
    waited.start();
    while (xcb_connection_has_error(connection) == 0 && waited.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("display lost during the pass: %d\n", xcb_connection_has_error(connection) != 0);
    std::fflush(stdout);
}

// What a user, the window manager or the session makes while the pass runs.
void makeRequest() {
    QWidget* window = mainWindow();
    if (request == "window-manager-close")
        QWindowSystemInterface::handleCloseEvent(window->windowHandle());
    else if (request == "window-manager-close-progress")  // Alt+F4 on it, on an X11 desktop
        QWindowSystemInterface::handleCloseEvent(QApplication::activeModalWidget()->windowHandle());
    else if (request == "quit")
        QCoreApplication::quit();
    else if (request == "application-termination")  // the platform's quit, at a session end
        QWindowSystemInterface::handleApplicationTermination();
    else if (request == "close-event")
        QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
    else if (signalNamed(request) != 0)  // as a logout, a closed terminal or Ctrl+C sends it
        kill(getpid(), signalNamed(request));
    else if (request == "inhibitors")
        sayWhatIsHeld("during the pass");
    else if (request == "lose-display")
        loseDisplay();
    else if (sessionManager)
        sessionManager->saveYourself("during the pass");
    std::printf("request made during the pass: %s\n", request.c_str());
}

// A slow file system: each rename takes a millisecond more.
int slowRename(int fromFolder, const char* from, int toFolder, const char* to) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!requested && clock.elapsed() >= 1000 && QApplication::activeModalWidget()) {
        requested = true;
        makeRequest();
    }
    return system.renameNoReplace(fromFolder, from, toFolder, to);
}

void answerCompletionBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->windowTitle() != QStringLiteral("文件整理")) {
        QTimer::singleShot(20, answerCompletionBox);
        return;
    }
    std::printf("box: %s, window shown: %d\n", box->text().toUtf8().constData(),
                mainWindow()->isVisible());
    std::fflush(stdout);
    if (request == "inhibitors") sayWhatIsHeld("at the box");
    if (sessionManager) sessionManager->saveYourself("at the box");
    box->button(QMessageBox::Ok)->click();
}

void run() {
    QWidget* window = programWindow();
    brelquin::Units& units = static_cast<brelquin::MainWindow*>(window)->units();
    brelquin::State& state = brelquin::programState();
    // As a read and a preview of the whole folder leave them.
    std::vector<std::string> current, next;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (qsizetype i = 0; i < names.size(); ++i) {
        current.push_back((folder + '/' + names[i]).toStdString());
        next.push_back((folder + QStringLiteral("/%1.jpg").arg(i + 1)).toStdString());
    }
    state.currentFiles = brelquin::TextList(current);
    brelquin::holdPickedFolder(state);
    state.newNames = brelquin::TextList(next);
    units.按钮4.setDisabled(false);

    if (request.starts_with("save-yourself")) replaceSessionManager(request == "save-yourself");
    brelquin::RenameSystemCalls slow = system = brelquin::systemRenameCalls();
    slow.renameNoReplace = slowRename;
    brelquin::replaceRenameCalls(slow);
    if (signalNamed(request) == 0) QTimer::singleShot(0, answerCompletionBox);
    clock.start();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("按钮4")), Qt::LeftButton);
    brelquin::replaceRenameCalls(system);
    std::printf("pass over, completion line in the log: %d\n",
                units.日志框.text().ends_with("\r\n整理完成！\r\n"));
    std::fflush(stdout);
    if (request == "inhibitors") sayWhatIsHeld("after the pass");
    // Still there a while after the pass, then closed as a user closes it.
    QTimer::singleShot(500, [] {
        if (sessionManager) sessionManager->saveYourself("after the pass");
        std::printf("running after the pass, window shown: %d\n", mainWindow()->isVisible());
        std::fflush(stdout);
        mainWindow()->close();
    });
}

}  // namespace pass

// A termination signal outside the pass.
namespace outside {

std::string where;
int signal = 0;

void sendOnceTheDialogIsOpen() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        QTimer::singleShot(20, sendOnceTheDialogIsOpen);
        return;
    }
    std::printf("folder dialog open\n");
    std::fflush(stdout);
    kill(getpid(), signal);
}

void run() {
    QWidget* window = programWindow();
    // What shows that it did not end at once.
    QTimer::singleShot(5000, [window] {
        std::printf("still running after the signal\n");
        std::fflush(stdout);
        window->close();
    });
    if (where == "in-dialog") {
        QTimer::singleShot(0, sendOnceTheDialogIsOpen);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("按钮1")), Qt::LeftButton);
        std::printf("folder choice over\n");
    } else {
        kill(getpid(), signal);
        std::printf("signal sent\n");
    }
    std::fflush(stdout);
}

}  // namespace outside

void act() {
    brelquin::State& state = brelquin::programState();
    if (action == "place") {
        // Shown is enough: without a window manager nothing makes the window active.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("window") || !QTest::qWaitForWindowExposed(w))
                continue;
            std::printf("frame at %d,%d\n", w->frameGeometry().left(), w->frameGeometry().top());
            std::fflush(stdout);
            w->close();
            return;
        }
        std::exit(3);
    }
    if (action == "screenshot") {
        programWindow()->grab().save(screenshotPath);
        programWindow()->close();
        return;
    }
    if (action == "pass") {
        pass::run();
        return;
    }
    if (action == "signal") {
        outside::run();
        return;
    }
    if (action == "escape") {
        QTest::keyClick(programWindow(), Qt::Key_Escape);
    } else if (action == "position-below" || action == "real-box") {
        if (action == "real-box") QTimer::singleShot(0, describeBox);
        (void)state.currentFiles.entry(0);
    } else if (action == "position-above") {
        (void)state.currentFiles.entry(2);
    } else if (action == "memory") {
        volatile std::size_t bytes = std::size_t{1} << 50;
        char* p = new char[bytes];
        std::printf("allocated %p\n", static_cast<void*>(p));
    } else if (action == "qt-memory" || action == "real-box-qt-memory") {
        if (action == "real-box-qt-memory") QTimer::singleShot(0, describeBox);
        const QByteArray huge(qsizetype{1} << 50, 'x');
        std::printf("allocated %lld bytes\n", static_cast<long long>(huge.size()));
    }
    std::printf("action went on after the stop\n");
}

// Runs once the application exists, after the front end has put its own error box in place.
void scheduleAction() {
    if (!action.starts_with("real-box"))
        brelquin::setErrorBox([](std::string_view text) {
            std::printf("box: %.*s\n", static_cast<int>(text.size()), text.data());
            std::fflush(stdout);
        });
    QTimer::singleShot(200, act);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleAction)

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    action = argv[1];
    if (argc > 2) screenshotPath = pass::folder = QString::fromLocal8Bit(argv[2]);  // either
    if (argc > 2) outside::where = argv[2];
    if (argc > 3) pass::request = argv[3];
    if (argc > 3) outside::signal = signalNamed(argv[3]);
    std::atexit(afterExitRoutine);
    return brelquin::runQtProgram(1, argv);
}
