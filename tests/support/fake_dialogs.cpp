#include "support/fake_dialogs.h"

namespace brelquin::test {
namespace {

template <typename T>
T take(std::deque<T>& answers) {
    if (answers.empty()) return T{};  // an unscripted dialog counts as cancelled
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

class RecordedProgress : public Progress {
  public:
    RecordedProgress(ProgressRun& run, const std::function<void(long long)>& atStep)
        : run_(run), atStep_(atStep) {}
    void step(long long i, std::string_view item) override {
        run_.steps.emplace_back(i, item);
        atStep_(i);
    }

  private:
    ProgressRun& run_;
    const std::function<void(long long)>& atStep_;
};

}  // namespace

std::string FakeDialogs::browseForFolder(const std::string& title) {
    folderTitles.push_back(title);
    whileFolderDialogOpen();
    return take(folderAnswers);
}

FileChoice::FileChoice(const std::vector<std::string>& paths) {
    picks.reserve(paths.size());
    for (const std::string& path : paths) picks.push_back({path});
}

std::vector<std::string> pathsOf(const std::vector<PickedFile>& picks) {
    std::vector<std::string> paths;
    paths.reserve(picks.size());
    for (const PickedFile& pick : picks) paths.push_back(pick.path);
    return paths;
}

std::vector<PickedFile> FakeDialogs::openFiles(const std::string& title, const std::string& filter,
                                               int filterIndex, const std::string& initialFolder) {
    openFilesCalls.push_back({title, filter, filterIndex, initialFolder});
    whileOpenFileDialogOpen();
    return take(openFilesAnswers).picks;
}

void FakeDialogs::messageBox(const std::string& text, const std::optional<std::string>& caption) {
    whileMessageBoxOpen();
    messageBoxes.push_back({text, caption});
}

std::unique_ptr<Progress> FakeDialogs::progress(std::string_view title, long long total) {
    // A deque: the run that a recorder refers to stays where it is when another one is added.
    progressRuns.push_back({std::string(title), total, {}});
    if (realProgress) return realProgress(title, total);
    return std::make_unique<RecordedProgress>(progressRuns.back(), atProgressStep);
}

}  // namespace brelquin::test
