#include "frontends/win32/bindings.h"

#include "renaming/rename_pass.h"
#include "renaming/rename_preview.h"
#include "selection/extension_choice.h"
#include "selection/folder_choice.h"
#include "selection/read_file_list.h"

namespace brelquin {

void bindActions(MainWindow& window, Units& units, State& state, Dialogs& dialogs) {
    window.bind("按钮1", BN_CLICKED, [&] { folderChoice(units, state, dialogs); });
    // The list reports a change of its selection by the mouse and by the keyboard alike.
    window.bind("列表框1", LBN_SELCHANGE, [&] { extensionChoice(units); });
    window.bind("按钮2", BN_CLICKED, [&] { readFileList(units, state, dialogs); });
    window.bind("按钮3", BN_CLICKED, [&] { renamePreview(units, state); });
    window.bind("按钮4", BN_CLICKED, [&] { renamePass(units, state, dialogs); });
}

}  // namespace brelquin
