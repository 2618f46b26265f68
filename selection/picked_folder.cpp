#include "selection/picked_folder.h"

#include <string>

#include "core/path_separator.h"
#include "platform/held_folder.h"

namespace brelquin {
namespace {

// The folder part of a full path as the dialogs give it; a drive's or the system's root keeps its
// separator ("C:\", "/").
std::string folderOf(const std::string& path) {
    const std::size_t separator = path.rfind(kPathSeparator);
    if (separator == std::string::npos) return {};
    const bool root = separator == 0 || (separator == 2 && path[1] == ':');
    return path.substr(0, root ? separator + 1 : separator);
}

}  // namespace

void holdPickedFolder(State& state) {
    state.pickedFolder.reset();
    if (entryCount(state.currentFiles) == 0) return;
    const std::string folder = folderOf(state.currentFiles.entry(1));
    if (!folder.empty()) state.pickedFolder = HeldFolder::hold(folder);
}

}  // namespace brelquin
