#include "frontends/qt/bindings.h"

#include <QListWidget>
#include <QPushButton>

#include "renaming/rename_pass.h"
#include "renaming/rename_preview.h"
#include "selection/extension_choice.h"
#include "selection/folder_choice.h"
#include "selection/read_file_list.h"

namespace brelquin {
namespace {

template <typename W>
W* unit(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromUtf8(name));
}

}  // namespace

void bindActions(QWidget& window, Units& units, State& state, Dialogs& dialogs) {
    QObject::connect(unit<QPushButton>(window, "按钮1"), &QPushButton::clicked,
                     [&] { folderChoice(units, state, dialogs); });
    QObject::connect(unit<QListWidget>(window, "列表框1"), &QListWidget::itemSelectionChanged,
                     [&] { extensionChoice(units); });
    QObject::connect(unit<QPushButton>(window, "按钮2"), &QPushButton::clicked,
                     [&] { readFileList(units, state, dialogs); });
    QObject::connect(unit<QPushButton>(window, "按钮3"), &QPushButton::clicked,
                     [&] { renamePreview(units, state); });
    QObject::connect(unit<QPushButton>(window, "按钮4"), &QPushButton::clicked,
                     [&] { renamePass(units, state, dialogs); });
}

}  // namespace brelquin
