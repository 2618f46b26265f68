#include "frontends/qt/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/error_stop.h"
#include "core/lifecycle.h"
#include "frontends/qt/bindings.h"
#include "frontends/qt/display_loss.h"
#include "frontends/qt/fonts.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/message_box.h"
#include "frontends/qt/session_end_hold.h"
#include "frontends/qt/termination_signals.h"
#include "frontends/qt/translations.h"
#include "frontends/qt/window_icon.h"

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

class QtFrontEnd : public FrontEnd {
  public:
    QtFrontEnd(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void initialise() override {
        previousHandler = qInstallMessageHandler(fatalToExitCode);
        setErrorBox(showErrorBox);  // says the text on standard error until the application exists
        app_.emplace(argc_, argv_);
        terminationSignals_.emplace();
        answerSaveYourself();
        QApplication::setApplicationName(QStringLiteral("Brelquin"));
        QApplication::setApplicationVersion(QStringLiteral(BRELQUIN_VERSION));
        QGuiApplication::setDesktopFileName(QStringLiteral("io.brelquin.Brelquin"));  // menu entry
        QApplication::setWindowIcon(programIcon());
        // The message boxes and Qt's dialogs show Chinese texts too.
        QApplication::setFont(defaultGuiFont(QApplication::font()));
        loadChineseQtTexts(*app_);
    }

    bool createAndShowWindow(State& state) override {
        window_.emplace();
        bindActions(*window_, state, dialogs_);
        window_->showCentred();
        return window_->isVisible() && window_->windowHandle() != nullptr;
    }

    int runMessageLoop() override { return QApplication::exec(); }

  private:
    int& argc_;
    char** argv_;
    std::optional<QApplication> app_;  // outlives the window
    std::optional<TerminationSignals> terminationSignals_;
    DisplayLossDialogs dialogs_;
    std::optional<MainWindow> window_;
};

}  // namespace

int runQtProgram(int argc, char** argv) {
    QtFrontEnd frontEnd(argc, argv);
    return runProgram(frontEnd);
}

}  // namespace brelquin
