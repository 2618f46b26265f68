#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace brelquin {

// The common open-file dialog, Explorer style: several existing files at once, in `initialFolder`,
// with the "description|pattern|" pairs of `filter` (empty: none) and the pair `filterIndex`
// (0-based) chosen. Full paths in the dialog's order, however many; empty on a cancel.
std::vector<std::string> chooseFiles(HWND owner, const std::string& title,
                                     const std::string& filter, int filterIndex,
                                     const std::string& initialFolder);

}  // namespace brelquin
