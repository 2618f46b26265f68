#pragma once
#include "core/units.h"

namespace brelquin {

// On a selection change of 列表框1: the selected item's text replaces the text of 编辑框3.
void extensionChoice(Units& units);

}  // namespace brelquin
