#include "selection/read_file_list.h"

#include <string>
#include <vector>

#include "selection/picked_folder.h"

namespace brelquin {

std::string filterText(std::string_view extension) {
    return concat({extension, "文件|*.", extension, "|"});
}

void readFileList(Units& units, State& state, Dialogs& dialogs) {
    units.编辑框2.setText("");
    if (textLength(state.folderText) == 0) {
        dialogs.messageBox("未选择文件夹");
        return;
    }
    state.extensionText = units.编辑框3.text();
    units.编辑框3.setText(filterText(textOf(state.extensionText)));
    units.标签4.setCaption(concat({".", textOf(state.extensionText)}));

    // No folder is held while the dialog is open, where the user may move or delete it.
    state.pickedFolder.reset();
    std::vector<PickedFile> picked = dialogs.openFiles("请选择要整理的文件", units.编辑框3.text(),
                                                       0, state.folderText.value_or(""));
    std::vector<std::string> paths;
    paths.reserve(picked.size());
    state.unrenamable.clear();
    for (PickedFile& file : picked) {
        paths.push_back(std::move(file.path));
        if (!file.renamable) state.unrenamable.push_back(static_cast<long long>(paths.size()));
    }
    state.currentFiles = TextList(std::move(paths));
    holdPickedFolder(state);

    const long long n = entryCount(state.currentFiles);
    units.标签2.setCaption(concat({std::to_string(n), "个文件"}));
    // One block for all lines: the same text as appending line by line, without re-reading the box.
    units.编辑框2.append(linesOf(state.currentFiles));

    units.按钮3.setDisabled(false);
    units.按钮2.setDisabled(true);
    // A preview of an earlier read would pair its names with this read's files.
    units.按钮4.setDisabled(true);
    units.日志框.append("读取完成！\r\n");
}

}  // namespace brelquin
