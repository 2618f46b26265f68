#pragma once
// The folder of a pass, held open from the read of its files to the end of the pass: the renames
// happen in that folder wherever it goes, and never in a folder put at its path meanwhile.

#include <memory>
#include <string>

namespace brelquin {

class HeldFolder {
  public:
    // Holds the folder at `path` (a full path as the dialogs give it); nothing when there is no
    // folder there. On Windows no other program may move, rename or delete it while it is held.
    static std::unique_ptr<HeldFolder> hold(const std::string& path);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // As renameWithoutReplacing, by full paths as the dialogs gave them, but inside the held
    // folder only: it fails, changing nothing, when either path does not lie directly in the folder
    // by its text, and it renames in the held folder even where another folder now has its path.
    bool rename(const std::string& from, const std::string& to) const;

  private:
    struct Handle;
    HeldFolder(std::string prefix, std::unique_ptr<Handle> handle);
    std::string prefix_;  // the folder's path with the separator after it
    std::unique_ptr<Handle> handle_;
};

}  // namespace brelquin
