#include "selection/folder_choice.h"

#include "core/shown_text.h"

namespace brelquin {

void folderChoice(Units& units, State& state, Dialogs& dialogs) {
    units.编辑框1.setText("");  // the hint goes before the dialog opens
    units.编辑框1.setTextColour(kBlack);
    std::string folder = dialogs.browseForFolder("请选择要整理的文件夹");
    state.folderText = std::move(folder);
    units.编辑框1.setText(shownOnOneLine(textOf(state.folderText)));
    units.按钮2.setDisabled(false);
}

}  // namespace brelquin
