/*
 * Sets up Qt and the program state, shows the window and runs the event loop, whose result becomes
 * the return value. The message handler is installed before QApplication is constructed, because
 * that is where a missing display raises the fatal message.
 */
#include "app/startup.h"

#include <QApplication>
#include <cfenv>
#include <cstdio>
#include <cstdlib>

#include "app/error_stop.h"
#include "app/main_window.h"
#include "app/state.h"
#include "app/window_icon.h"
#include "platform/dialogs.h"
#include "platform/translations.h"

namespace brelquin {
namespace {

QtMessageHandler previousHandler = nullptr;

// Qt ends the process with abort() when it finds no display; the program ends with -1 instead,
// and says why on standard error.
void fatalToExitCode(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "brelquin: %s\n", message.toLocal8Bit().constData());
    std::_Exit(-1);
}

}  // namespace

int runProgram(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(fatalToExitCode);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelquin"));
    QApplication::setApplicationVersion(QStringLiteral(BRELQUIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.brelquin.Brelquin"));  // its menu entry
    QApplication::setWindowIcon(programIcon());
    loadChineseQtTexts(app);

    std::fesetround(FE_TONEAREST);
    State& state = programState();
    state = State{};
    // Runs on a normal return from main or on exit(), after the window is gone. Endings through
    // std::_Exit, as in fatalToExitCode() and runtimeErrorStop(), skip it.
    std::atexit([] { exitRoutine(programState()); });

    // Declared before the window, so it is destroyed after it; the window's bindings refer to it.
    QtDialogs dialogs;
    MainWindow window(state, dialogs);
    window.showCentred();
    if (!window.isVisible() || window.windowHandle() == nullptr) runtimeErrorStop(0, kMessageWindowFailed);
    return QApplication::exec();
}

}  // namespace brelquin
