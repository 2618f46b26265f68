#pragma once
// The wait cursor while the program works on a large choice of files, so that a user sees it is
// busy rather than frozen.

#include <QFileDialog>

namespace brelquin {

// From this many files on, Qt's own file dialog takes noticeably long over a change of its
// selection (it checks each selected name against its whole model) and the program over a choice.
inline constexpr int kLargeChoice = 2000;

// The wait cursor for the object's lifetime, when `busy`.
class BusyCursor {
  public:
    explicit BusyCursor(bool busy);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool busy_;
};

// In Qt's own dialog, a key or a click in the list of a folder that lists kLargeChoice files or
// more shows the wait cursor until it has been handled.
void showBusyOnLargeSelections(QFileDialog& dialog);

}  // namespace brelquin
