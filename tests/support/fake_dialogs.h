#pragma once
// Dialogs answered by the test: scripted results, and a record of what each call was given.

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dialogs.h"

namespace brelquin::test {

struct OpenFilesCall {
    std::string title, filter;
    int filterIndex;
    std::string initialFolder;
    bool operator==(const OpenFilesCall&) const = default;
};

// What the open-file dialog answers. Made from plain paths too (implicitly, so that a test writes
// just the list), each of them then a renamable pick.
struct FileChoice {
    std::vector<PickedFile> picks;
    FileChoice() = default;
    FileChoice(std::vector<PickedFile> files) : picks(std::move(files)) {}
    FileChoice(const std::vector<std::string>& paths);
    FileChoice(std::initializer_list<std::string> paths)
        : FileChoice(std::vector<std::string>(paths)) {}
};

// The paths of the picks, in their order.
std::vector<std::string> pathsOf(const std::vector<PickedFile>& picks);

struct MessageBoxCall {
    std::string text;
    std::optional<std::string> caption;
    bool operator==(const MessageBoxCall&) const = default;
};

// One progress indicator that an action asked for, and the steps it was given.
struct ProgressRun {
    std::string title;
    long long total;
    std::vector<std::pair<long long, std::string>> steps;  // step number, item
};

class FakeDialogs : public Dialogs {
  public:
    FakeDialogs() = default;
    // The aliases below refer to this object's own fields.
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;

    std::deque<std::string> folderAnswers;    // one per folder dialog; "" = cancel
    std::deque<FileChoice> openFilesAnswers;  // one per open-file dialog; {} = cancel

    std::vector<std::string> folderTitles;
    std::vector<OpenFilesCall> openFilesCalls;
    std::vector<MessageBoxCall> messageBoxes;
    // Every indicator asked for, kept after the action has closed it.
    std::deque<ProgressRun> progressRuns;

    // Run while each dialog is "open": what the units show at that moment.
    std::function<void()> whileFolderDialogOpen = [] {};
    std::function<void()> whileOpenFileDialogOpen = [] {};
    std::function<void()> whileMessageBoxOpen = [] {};
    // Run at each step of a progress indicator, before the step's work: a pause in the pass.
    std::function<void(long long step)> atProgressStep = [](long long) {};

    // When set, the indicator that the action gets (a front end's own, shown as the user sees
    // it); the run is recorded all the same, without its steps.
    std::function<std::unique_ptr<Progress>(std::string_view title, long long total)> realProgress;

    // The same fields under the names that some tests use.
    std::deque<std::string>& folders = folderAnswers;
    std::deque<FileChoice>& fileChoices = openFilesAnswers;
    std::vector<MessageBoxCall>& boxes = messageBoxes;

    std::string browseForFolder(const std::string& title) override;
    std::vector<PickedFile> openFiles(const std::string& title, const std::string& filter,
                                      int filterIndex, const std::string& initialFolder) override;
    void messageBox(const std::string& text,
                    const std::optional<std::string>& caption = std::nullopt) override;
    std::unique_ptr<Progress> progress(std::string_view title, long long total) override;
};

}  // namespace brelquin::test
