/*
 * Connects one signal of each of five units to the action function that it runs.
 */
#include "app/bindings.h"

#include <QListWidget>
#include <QPushButton>

#include "renaming/rename_pass.h"
#include "renaming/rename_preview.h"
#include "selection/extension_choice.h"
#include "selection/folder_choice.h"
#include "selection/read_file_list.h"

namespace brelquin {

void bindActions(Units& units, State& state, Dialogs& dialogs) {
    // The lambdas hold references and the connections have no context object, so they last as long
    // as the sending widget. Units, state and dialogs must stay valid while that widget can still
    // emit.
    QObject::connect(units.按钮1.widget(), &QPushButton::clicked,
                     [&] { folderChoice(units, state, dialogs); });
    QObject::connect(units.列表框1.widget(), &QListWidget::itemSelectionChanged,
                     [&] { extensionChoice(units); });
    QObject::connect(units.按钮2.widget(), &QPushButton::clicked,
                     [&] { readFileList(units, state, dialogs); });
    QObject::connect(units.按钮3.widget(), &QPushButton::clicked,
                     [&] { renamePreview(units, state); });
    QObject::connect(units.按钮4.widget(), &QPushButton::clicked,
                     [&] { renamePass(units, state, dialogs); });
}

}  // namespace brelquin
