#include "bindings/action_bindings.h"

#include <array>

#include "renaming/rename_pass.h"
#include "renaming/rename_preview.h"
#include "selection/extension_choice.h"
#include "selection/folder_choice.h"
#include "selection/read_file_list.h"

namespace brelquin {
namespace {

constexpr std::array<ActionBinding, 5> kBindings{{
    {"按钮1", UnitEvent::Clicked,
     [](const ActionContext& c) { folderChoice(c.units, c.state, c.dialogs); }},
    {"列表框1", UnitEvent::SelectionChanged,
     [](const ActionContext& c) { extensionChoice(c.units); }},
    {"按钮2", UnitEvent::Clicked,
     [](const ActionContext& c) { readFileList(c.units, c.state, c.dialogs); }},
    {"按钮3", UnitEvent::Clicked, [](const ActionContext& c) { renamePreview(c.units, c.state); }},
    {"按钮4", UnitEvent::Clicked,
     [](const ActionContext& c) { renamePass(c.units, c.state, c.dialogs); }, true},
}};

}  // namespace

std::span<const ActionBinding> actionBindings() {
    return kBindings;
}

}  // namespace brelquin
