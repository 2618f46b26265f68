#pragma once
#include "core/state.h"

namespace brelquin {

// Holds the folder that the current files were picked in (that of the first one) for the pass, or
// none when there are no files or no folder at their path; lets an earlier hold go first.
void holdPickedFolder(State& state);

}  // namespace brelquin
