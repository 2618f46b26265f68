#include "renaming/rename_pass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/shown_text.h"
#include "platform/file_rename.h"
#include "platform/held_folder.h"

namespace brelquin {
namespace {

// Renames pair by pair and returns the error lines of the failed renames, in list order. The
// files at the `unrenamable` positions (ascending) fail without a rename, and so does every file
// without a held folder: the pass renames only in the folder that the read held.
std::string renameAll(Dialogs& dialogs, const TextList& currentFiles, const TextList& newNames,
                      const std::vector<long long>& unrenamable, const HeldFolder* folder) {
    const long long n = entryCount(newNames);
    const std::unique_ptr<Progress> progress = dialogs.progress("文件整理", n);
    [[maybe_unused]] const RenameBatch batch;  // each folder's file system asked once a pass
    std::string errorLines;
    for (long long i = 1; i <= n; ++i) {
        const std::string& current = currentFiles.entry(i);
        const std::string& next = newNames.entry(i);
        progress->step(i, current);
        const bool mayRename = !std::binary_search(unrenamable.begin(), unrenamable.end(), i);
        if (!mayRename || folder == nullptr || !folder->rename(current, next))
            errorLines.append(concat({"\r\n错误：文件", shownOnOneLine(current), "重命名为",
                                      shownOnOneLine(next), "时出现错误。\r\n"}));
    }
    return errorLines;
}

}  // namespace

void renamePass(Units& units, State& state, Dialogs& dialogs) {
    const long long n = entryCount(state.newNames);
    // Lists of different lengths come from different reads and do not pair up: nothing is renamed.
    const bool paired = n > 0 && entryCount(state.currentFiles) == n;
    const std::string errorLines = paired ? renameAll(dialogs, state.currentFiles, state.newNames,
                                                      state.unrenamable, state.pickedFolder.get())
                                          : std::string();
    // The renames are over: the folder is the user's again while the box waits.
    state.pickedFolder.reset();
    if (!paired) {
        dialogs.messageBox("未处理任何文件");
    } else {
        // Appended in one block: the same text as one line per failure.
        units.日志框.append(errorLines);
        dialogs.messageBox("整理完成！", "文件整理");
        units.日志框.append("\r\n整理完成！\r\n");
    }
    units.编辑框3.setText("");
    units.按钮4.setDisabled(true);
}

}  // namespace brelquin
