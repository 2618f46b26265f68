#include "window_run.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "frontends/qt/bindings.h"
#include "timing.h"

namespace brelquin::bench {

void settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

WindowRun::WindowRun() {
    bindActions(window_, state_, dialogs_);
    window_.showCentred();
    settle();
}

void WindowRun::click(const char* button) {
    window_.findChild<QPushButton*>(QString::fromUtf8(button))->click();
    settle();
}

void WindowRun::chooseFolder(const std::string& folder) {
    dialogs_.folder = folder;
    click("按钮1");
    units().编辑框3.setText("jpg");
}

double WindowRun::readList(std::vector<std::string> paths) {
    dialogs_.files = std::move(paths);
    return seconds([&] { click("按钮2"); });
}

double WindowRun::preview() {
    return seconds([&] { click("按钮3"); });
}

double WindowRun::renameAll() {
    // The pass lets Qt process events while its indicator is up; a timer then sees it on screen.
    progressShown_ = false;
    QTimer probe;
    probe.setInterval(100);
    QObject::connect(&probe, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("文件整理"))
                progressShown_ = true;
    });
    probe.start();
    return seconds([&] { click("按钮4"); });
}

WindowBeforeTheRead::WindowBeforeTheRead(const std::string& folder, bool prepare)
    : dialogs_(folder, prepare) {
    bindActions(window_, state_, dialogs_);
    window_.showCentred();
    settle();
    window_.findChild<QPushButton*>(QStringLiteral("按钮1"))->click();
    window_.units().编辑框3.setText("jpg");
    settle();
}

void WindowBeforeTheRead::read() {
    click("按钮2");
}

void WindowBeforeTheRead::click(const char* button) {
    window_.findChild<QPushButton*>(QString::fromUtf8(button))->click();
    settle();
}

}  // namespace brelquin::bench
