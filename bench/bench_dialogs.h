#pragma once
// Dialogs answered by the benchmark: a fixed folder, the prepared paths for the open-file dialog,
// and every message box answered at once (and counted, so that a run can be checked); or the
// fixed folder with the program's real open-file dialog.

#include <string>
#include <vector>

#include "frontends/qt/qt_dialogs.h"

namespace brelquin::bench {

class BenchDialogs : public Dialogs {
  public:
    std::string folder;
    std::vector<std::string> files;  // handed out, not copied, by the next open-file dialog
    std::vector<std::string> messages;

    std::string browseForFolder(const std::string&) override { return folder; }
    std::vector<PickedFile> openFiles(const std::string&, const std::string&, int,
                                      const std::string&) override {
        std::vector<PickedFile> picked;
        picked.reserve(files.size());
        for (std::string& path : files) picked.push_back({std::move(path)});
        files.clear();
        return picked;
    }
    void messageBox(const std::string& text, const std::optional<std::string>&) override {
        messages.push_back(text);
    }
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override {
        return QtDialogs().progress(title, total);
    }
};

// The folder given; the open-file dialog the program's own, made when the folder is chosen as the
// program does, or (`prepare` false, as before it did) only when the read opens it.
class FolderAndRealDialogs : public QtDialogs {
  public:
    FolderAndRealDialogs(std::string folder, bool prepare)
        : folder_(std::move(folder)), prepare_(prepare) {}
    std::string browseForFolder(const std::string&) override {
        if (prepare_) prepareOpenFiles(folder_);
        return folder_;
    }

  private:
    std::string folder_;
    bool prepare_;
};

}  // namespace brelquin::bench
