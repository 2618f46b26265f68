#pragma once
#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"

namespace brelquin {

// On 按钮1: the folder-browse dialog; its result becomes the folder text and the text of 编辑框1,
// and 按钮2 is enabled, also after a cancel.
void folderChoice(Units& units, State& state, Dialogs& dialogs);

}  // namespace brelquin
