#pragma once
#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"

namespace brelquin {

// On 按钮2: the picked files become the current-file list, listed in 编辑框2 and counted in 标签2.
void readFileList(Units& units, State& state, Dialogs& dialogs);

// "jpg" -> "jpg文件|*.jpg|"
std::string filterText(std::string_view extension);

}  // namespace brelquin
