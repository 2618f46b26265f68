// A child process for the test that Qt's file dialogs store nothing: opens the folder dialog and
// the open-file dialog of the program (Qt's own widget dialogs), prints the folder that each one
// shows, and cancels it.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdio>

#include "frontends/qt/qt_dialogs.h"

namespace {

// Prints the folder of the next file dialog, then cancels it.
void answerNextDialog(const char* which) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, which] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        std::printf("%s %s\n", which, dialog->directory().absolutePath().toUtf8().constData());
        std::fflush(stdout);
        dialog->reject();
        timer->deleteLater();
    });
    timer->start(10);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QTimer::singleShot(20000, [] { std::_Exit(3); });  // a dialog that never came
    brelquin::QtDialogs dialogs;
    answerNextDialog("folder");
    dialogs.browseForFolder("folder");
    answerNextDialog("files");
    dialogs.openFiles("files", "jpg文件|*.jpg|", 0, "");
    return 0;
}
