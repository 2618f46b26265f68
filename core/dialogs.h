#pragma once
// The dialogs, message boxes and the progress indicator that the actions open, behind one
// interface so that tests can answer them. Each front end implements it with its own toolkit.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelquin {

inline constexpr const char* kDefaultCaption = "信息：";

// A modal indicator for a long run of steps on the GUI thread.
class Progress {
  public:
    virtual ~Progress() = default;  // closes the indicator
    // Step `i` (1-based) is about to work on `item`. Called once a step, so it must be cheap.
    virtual void step(long long i, std::string_view item) = 0;
};

// A file chosen in the open-file dialog.
struct PickedFile {
    std::string path;  // the full path; for a file that is not renamable, as the dialog showed it
    // False for a file that the dialog could not tell apart from another: no file is renamed for
    // it, lest the rename take its namesake.
    bool renamable = true;
    bool operator==(const PickedFile&) const = default;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Folders only, with a field to type a folder name. The full path of the chosen folder; the
    // empty text on a cancel or for an item without a local path.
    virtual std::string browseForFolder(const std::string& title) = 0;

    // Several existing files at once. `filter` is a list of "description|pattern|" pairs (empty:
    // no filter); `filterIndex` is 0-based. The files in the dialog's order; empty on a cancel.
    virtual std::vector<PickedFile> openFiles(const std::string& title, const std::string& filter,
                                              int filterIndex,
                                              const std::string& initialFolder) = 0;

    // Style 0: one OK button, no icon; without a caption the box carries "信息：".
    virtual void messageBox(const std::string& text,
                            const std::optional<std::string>& caption = std::nullopt) = 0;

    // Nothing shows until the run has lasted about half a second; the indicator has no cancel.
    virtual std::unique_ptr<Progress> progress(std::string_view title, long long total) = 0;
};

}  // namespace brelquin
