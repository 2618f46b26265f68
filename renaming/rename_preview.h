#pragma once
#include "core/state.h"
#include "core/units.h"

namespace brelquin {

// On 按钮3: the new-name list from the naming rule, listed in 编辑框4 and counted in the log; then
// 按钮4 takes over from 按钮3.
void renamePreview(Units& units, State& state);

}  // namespace brelquin
