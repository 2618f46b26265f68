#pragma once
// A display that goes away (an X server that dies) ends the process at Qt's next look at its
// events: Qt's xcb plugin calls exit(1) from there, and nothing declines it. The program may still
// work until then, as long as it handles no event. So the dialogs that a rename pass opens hold
// their events back once the display is gone: its progress paints no more and its completion box
// does not open, the pass renames every file, and Qt ends the program with its exit status 1 as
// the pass returns to the event loop. Only a loss in the moment between the last look and Qt's
// own, at a progress update, still ends the pass there.

#include "frontends/qt/qt_dialogs.h"

namespace brelquin {

class DisplayLossDialogs : public QtDialogs {
  public:
    void messageBox(const std::string& text, const std::optional<std::string>& caption) override;
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override;
};

}  // namespace brelquin
