#pragma once
// The dialogs and message boxes that the actions open, behind one interface so that tests can
// answer them. QtDialogs is the program's own implementation.

#include <optional>
#include <string>
#include <vector>

namespace brelquin {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Folders only, with a field to type a folder name. The full path of the chosen folder; the
    // empty text on a cancel or for an item without a local path.
    virtual std::string browseForFolder(const std::string& title) = 0;

    // Several existing files at once. `filter` is a list of "description|pattern|" pairs (empty:
    // no filter); `filterIndex` is 0-based. Full paths in the dialog's order; empty on a cancel.
    virtual std::vector<std::string> openFiles(const std::string& title, const std::string& filter,
                                               int filterIndex,
                                               const std::string& initialFolder) = 0;

    // Style 0: one OK button, no icon; without a caption the box carries "信息：".
    virtual void messageBox(const std::string& text,
                            const std::optional<std::string>& caption = std::nullopt) = 0;
};

class QtDialogs : public Dialogs {
public:
    std::string browseForFolder(const std::string& title) override;
    std::vector<std::string> openFiles(const std::string& title, const std::string& filter,
                                       int filterIndex, const std::string& initialFolder) override;
    void messageBox(const std::string& text, const std::optional<std::string>& caption) override;
};

}  // namespace brelquin
