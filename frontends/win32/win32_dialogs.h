#pragma once
// The shell's folder picker, the common open-file dialog, message boxes and the progress window.

#include <windows.h>

#include "core/dialogs.h"

namespace brelquin {

class Win32Dialogs : public Dialogs {
  public:
    // The window over which the dialogs open, modal to it; none until set.
    void setOwner(HWND owner) { owner_ = owner; }

    std::string browseForFolder(const std::string& title) override;
    std::vector<PickedFile> openFiles(const std::string& title, const std::string& filter,
                                      int filterIndex, const std::string& initialFolder) override;
    void messageBox(const std::string& text,
                    const std::optional<std::string>& caption = std::nullopt) override;
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override;

  private:
    HWND owner_ = nullptr;
};

}  // namespace brelquin
