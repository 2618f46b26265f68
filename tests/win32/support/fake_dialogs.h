/*
 * Hands out results that a test queued beforehand and records what each call was given. A folder
 * or file request takes the front entry of its queue, so the answers come in the order in which
 * the test pushed them; an empty queue answers as a cancel. Message boxes and progress runs need
 * no script: they return at once and leave only their record, to be checked afterwards.
 */
#pragma once
// Dialogs answered by the test: scripted results, and a record of what each call was given.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"

namespace brelquin::test {

struct OpenFilesCall {
    std::string title, filter, initialFolder;
    int filterIndex;
};

struct MessageBoxCall {
    std::string text;
    // Empty optional when the caller named no caption, which differs from a caption of "".
    std::optional<std::string> caption;
};

class FakeDialogs : public Dialogs {
  public:
    std::deque<std::string> folders;                   // the next folder choices; "" = a cancel
    std::deque<std::vector<std::string>> fileChoices;  // the next file choices; {} = a cancel
    std::vector<std::string> folderTitles;
    std::vector<OpenFilesCall> openFilesCalls;
    std::vector<MessageBoxCall> boxes;
    int progressRuns = 0;

    std::string browseForFolder(const std::string& title) override {
        // Recorded before the queue is looked at, so a cancelled request leaves its title too.
        folderTitles.push_back(title);
        if (folders.empty()) return {};
        // Copied first, since pop_front destroys the string that front() refers to.
        std::string folder = folders.front();
        folders.pop_front();
        return folder;
    }

    std::vector<std::string> openFiles(const std::string& title, const std::string& filter,
                                       int filterIndex, const std::string& initialFolder) override {
        // The braces follow the field order of OpenFilesCall, not the parameters: initialFolder
        // comes before filterIndex.
        openFilesCalls.push_back({title, filter, initialFolder, filterIndex});
        if (fileChoices.empty()) return {};
        std::vector<std::string> files = fileChoices.front();
        fileChoices.pop_front();
        return files;
    }

    void messageBox(const std::string& text,
                    const std::optional<std::string>& caption = std::nullopt) override {
        boxes.push_back({text, caption});
    }

    std::unique_ptr<Progress> progress(std::string_view, long long) override {
        ++progressRuns;
        return std::make_unique<NoProgress>();
    }

  private:
    struct NoProgress : Progress {
        void step(long long, std::string_view) override {}
    };
};

}  // namespace brelquin::test
