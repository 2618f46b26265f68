#pragma once
// The program's dialogs with Qt: QFileDialog for the folder and the files, QMessageBox for the
// message boxes, a modal window of its own for the progress.

#include "core/dialogs.h"

namespace brelquin {

class QtDialogs : public Dialogs {
  public:
    std::string browseForFolder(const std::string& title) override;
    std::vector<PickedFile> openFiles(const std::string& title, const std::string& filter,
                                      int filterIndex, const std::string& initialFolder) override;
    void messageBox(const std::string& text, const std::optional<std::string>& caption) override;
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override;
};

}  // namespace brelquin
