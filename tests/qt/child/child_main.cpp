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
// Error boxes other than the real one are written to standard output. A marker registered before
// start-up shows whether the exit routines ran, and in what state they left the variables.

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/error_stop.h"
#include "core/state.h"
#include "frontends/qt/startup.h"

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

// The program's window, once it is up and active (a loaded machine may take a while).
QWidget* programWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("window") && QTest::qWaitForWindowActive(w, 20000))
            return w;
    }
    std::printf("no active window\n");
    std::exit(3);
}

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
    if (argc > 2) screenshotPath = QString::fromLocal8Bit(argv[2]);
    std::atexit(afterExitRoutine);
    return brelquin::runProgram(1, argv);
}
