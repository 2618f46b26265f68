#pragma once
#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"

class QWidget;

namespace brelquin {

// Binds each action to its one event of its one unit of `window`. No other event runs anything.
void bindActions(QWidget& window, Units& units, State& state, Dialogs& dialogs);

}  // namespace brelquin
