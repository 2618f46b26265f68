#pragma once
// The read-list action through the real open-file dialog: the window's 按钮2 opens the program's
// own QtDialogs, the benchmark selects every listed file as a user does (Ctrl+A, then Open) and
// times from the selection to the end of the action, boxes filled; and a bare Qt file dialog
// answered the same way, as the baseline.

#include <string>

namespace brelquin::bench {

struct DialogRead {
    double seconds = 0;
    long long read = 0;  // entries of the current-file list afterwards
    std::string dialog;  // which dialog showed: Qt's own widget dialog or the desktop's
    // For the program's read through the desktop's dialog: the longest that the window did not
    // answer in the seconds after it (5 + n / 5,000, at most 30); -1 for Qt's own dialog, whose
    // work ends with the read; not measured for the bare dialog.
    double answerSeconds = 0;
    // From the click on 读取文件列表 (the bare dialog: from its exec()) until Qt's own dialog
    // listed all the files; -1 for the desktop's dialog.
    double listedSeconds = -1;
};

// The seconds between the choice of the folder and the click on 读取文件列表, as a user takes to
// choose the extension, for the program's read.
inline constexpr double kChoosingTheExtension = 2.0;

// Reads `n` files of `folder` (all "*.jpg") through the dialog. Qt's own dialog is driven in this
// process once it lists them all and its model has been still for a second (at most
// `settleSeconds`); the desktop's (a platform theme's) through the X display with xdotool, after
// waiting `settleSeconds` for it to list the folder.
DialogRead readThroughDialog(const std::string& folder, int n, double settleSeconds);

// The baseline: a bare QFileDialog on the same folder with the same filter, answered the same
// way, timed until it has returned its selectedFiles(); no window, none of the program's code.
DialogRead readThroughPlainDialog(const std::string& folder, int n, double settleSeconds);

// A bare QFileDialog on the same folder that lists it and is then cancelled, once it lists the `n`
// files and its model has been still for a second (at most `settleSeconds`): the memory that Qt's
// own dialog takes for the folder, without a selection. Returns the seconds until it listed them.
double listThroughPlainDialog(const std::string& folder, int n, double settleSeconds);

}  // namespace brelquin::bench
