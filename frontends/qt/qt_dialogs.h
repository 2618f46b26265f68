#pragma once
// The program's dialogs with Qt: QFileDialog for the folder and the files, QMessageBox for the
// message boxes, a modal window of its own for the progress.

#include <memory>

#include "core/dialogs.h"

namespace brelquin {

class OpenFilesDialog;

class QtDialogs : public Dialogs {
  public:
    QtDialogs();
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    std::string browseForFolder(const std::string& title) override;
    std::vector<PickedFile> openFiles(const std::string& title, const std::string& filter,
                                      int filterIndex, const std::string& initialFolder) override;
    void messageBox(const std::string& text, const std::optional<std::string>& caption) override;
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override;

  protected:
    // Qt's own open-file dialog for a chosen folder is made at once, so that it lists the folder
    // while the user chooses the extension; the next openFiles() there shows it. The desktop's
    // dialog lists only when shown, so none is kept for it.
    void prepareOpenFiles(const std::string& folder);

  private:
    std::unique_ptr<OpenFilesDialog> prepared_;
    std::string preparedFolder_;
};

}  // namespace brelquin
