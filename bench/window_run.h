#pragma once
// The real main window, shown offscreen, driven by clicks on its buttons as a user would.

#include <string>
#include <vector>

#include "bench_dialogs.h"
#include "core/state.h"
#include "frontends/qt/main_window.h"

namespace brelquin::bench {

// Lets Qt do what it does after an action: posted events, layout and painting.
void settle();

class WindowRun {
  public:
    WindowRun();
    Units& units() { return window_.units(); }
    State& state() { return state_; }
    BenchDialogs& dialogs() { return dialogs_; }

    // A click on the button as the user gives it, then whatever Qt does next.
    void click(const char* button);

    // 按钮1 answered with `folder`, then "jpg" in 编辑框3, the start number left at 1.
    void chooseFolder(const std::string& folder);
    // 按钮2 answered with `paths`; returns the seconds that the click took.
    double readList(std::vector<std::string> paths);
    // 按钮3; returns the seconds that the click took.
    double preview();
    // 按钮4; returns the seconds that the click took.
    double renameAll();
    // Whether the pass's progress indicator was seen on screen during the last renameAll().
    bool progressShown() const { return progressShown_; }

  private:
    State state_;
    BenchDialogs dialogs_;
    MainWindow window_;
    bool progressShown_ = false;
};

// The real main window over the program's real open-file dialog, the folder chosen and "jpg" in
// 编辑框3: one click on 读取文件列表 away from the read through the dialog.
class WindowBeforeTheRead {
  public:
    // `prepare`: whether the open-file dialog is made when the folder is chosen, as the program
    // does (see FolderAndRealDialogs).
    explicit WindowBeforeTheRead(const std::string& folder, bool prepare = true);
    const State& state() const { return state_; }
    // 按钮2: returns when the read has ended.
    void read();
    // Another button, as the user clicks it; returns when its action has ended.
    void click(const char* button);

  private:
    FolderAndRealDialogs dialogs_;
    State state_;
    MainWindow window_;
};

}  // namespace brelquin::bench
