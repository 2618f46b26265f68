#pragma once
// What the clipboard holds, taken at construction and put back at destruction, so that a test
// that uses the clipboard leaves the user's as it found it: every format whose data is global
// memory (texts, pictures as DIBs, files, the formats of other programs). The bitmap, metafile and
// palette handles are left out; Windows makes the bitmap again from the DIB.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace brelquin::test {

class SavedClipboard {
  public:
    explicit SavedClipboard(HWND owner);
    ~SavedClipboard();
    SavedClipboard(const SavedClipboard&) = delete;
    SavedClipboard& operator=(const SavedClipboard&) = delete;

  private:
    HWND owner_;
    std::vector<std::pair<UINT, std::string>> formats_;  // each format's bytes
};

}  // namespace brelquin::test
