#pragma once
// Typing into the name field of Qt's own open-file dialog in a large folder, key to screen: each
// key goes to the dialog's window as the window system hands it over, and its time runs until the
// dialog has handled it and painted what it changed. The program's dialog (the window's 按钮2)
// against a bare QFileDialog on the same folder with the same filter.

#include <string>
#include <vector>

namespace brelquin::bench {

// The name typed: an input method's commit of "照片_" (not timed), then these keys, one sample
// each; the name is a file of every folder of at least 43 files that the benchmark makes.
inline constexpr const char* kTypedPrefix = "照片_";
inline constexpr const char* kTypedKeys = "100042.jpg";

struct Typing {
    std::vector<double> seconds;  // per key of kTypedKeys
    bool selected = false;        // the whole name selected its file in the list
};

// Opens the dialog on `folder`, waits until it lists `n` files and has been still for
// `settleSeconds`, types, and closes it again.
Typing typeIntoDialog(const std::string& folder, int n, double settleSeconds, bool bare);

}  // namespace brelquin::bench
