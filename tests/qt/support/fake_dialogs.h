#pragma once
// Dialogs answered by the test: scripted results, and a record of what each call was given.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/qt/qt_dialogs.h"

namespace brelquin::test {

struct OpenFilesCall {
    std::string title, filter;
    int filterIndex;
    std::string initialFolder;
};

struct MessageBoxCall {
    std::string text;
    std::optional<std::string> caption;
    bool operator==(const MessageBoxCall&) const = default;
};

class FakeDialogs : public Dialogs {
  public:
    std::deque<std::string> folderAnswers;                  // one per folder dialog; "" = cancel
    std::deque<std::vector<std::string>> openFilesAnswers;  // one per open-file dialog; {} = cancel

    std::vector<std::string> folderTitles;
    std::vector<OpenFilesCall> openFilesCalls;
    std::vector<MessageBoxCall> messageBoxes;

    // Run while each dialog is "open": what the window shows at that moment.
    std::function<void()> whileFolderDialogOpen = [] {};
    std::function<void()> whileOpenFileDialogOpen = [] {};
    std::function<void()> whileMessageBoxOpen = [] {};

    std::string browseForFolder(const std::string& title) override {
        folderTitles.push_back(title);
        whileFolderDialogOpen();
        return take(folderAnswers);
    }
    std::vector<std::string> openFiles(const std::string& title, const std::string& filter,
                                       int filterIndex, const std::string& initialFolder) override {
        openFilesCalls.push_back({title, filter, filterIndex, initialFolder});
        whileOpenFileDialogOpen();
        return take(openFilesAnswers);
    }
    void messageBox(const std::string& text, const std::optional<std::string>& caption) override {
        whileMessageBoxOpen();
        messageBoxes.push_back({text, caption});
    }
    // The program's own indicator, so that tests see it as the user does.
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override {
        return QtDialogs().progress(title, total);
    }

  private:
    template <typename T>
    static T take(std::deque<T>& answers) {
        if (answers.empty()) return T{};  // an unscripted dialog counts as cancelled
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

}  // namespace brelquin::test
