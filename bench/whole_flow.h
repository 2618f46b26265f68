#pragma once
// The whole flow at 100,000 files as a user goes through it, Qt's own dialogs and message boxes
// real: the folder chosen, some seconds to choose the extension, then 读取文件列表 with Ctrl+A and
// Open in the open-file dialog as soon as it lists the files, 开始预览, 开始整理, until the box
// that says the pass is done.

#include <string>

namespace brelquin::bench {

struct WholeFlow {
    double seconds = 0;        // from the click on 读取文件列表 until the box shows
    double listedSeconds = 0;  // from that click until the dialog listed every file
    std::string box;           // the box's text
};

// `folder` holds `n` files named "*.jpg"; they are renamed. `prepare`: whether the open-file
// dialog is made when the folder is chosen, as the program does, or only at the read.
WholeFlow runWholeFlow(const std::string& folder, int n, bool prepare);

}  // namespace brelquin::bench
