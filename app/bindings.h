#pragma once
#include "app/state.h"
#include "app/units.h"
#include "platform/dialogs.h"

namespace brelquin {

// Binds each action to its one event of its one unit. No other event runs anything.
void bindActions(Units& units, State& state, Dialogs& dialogs);

}  // namespace brelquin
