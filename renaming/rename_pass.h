#pragma once
// The rename pass, run by 按钮4: every file of the current-file list gets the path at the same
// position of the new-name list, one attempt each, in list order, never replacing another file.

#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"

namespace brelquin {

void renamePass(Units& units, State& state, Dialogs& dialogs);

}  // namespace brelquin
