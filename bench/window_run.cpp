#include "window_run.h"

#include <QCoreApplication>
#include <QPushButton>

#include "timing.h"

namespace brelquin::bench {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

WindowRun::WindowRun() : window_(state_, dialogs_) {
    window_.showCentred();
    settle();
}

void WindowRun::click(Button& button) {
    button.widget()->click();
    settle();
}

void WindowRun::chooseFolder(const std::string& folder) {
    dialogs_.folder = folder;
    click(units().按钮1);
    units().编辑框3.setText("jpg");
}

double WindowRun::readList(std::vector<std::string> paths) {
    dialogs_.files = std::move(paths);
    return seconds([&] { click(units().按钮2); });
}

double WindowRun::preview() {
    return seconds([&] { click(units().按钮3); });
}

double WindowRun::renameAll() {
    return seconds([&] { click(units().按钮4); });
}

}  // namespace brelquin::bench
