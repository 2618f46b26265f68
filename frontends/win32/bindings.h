#pragma once
#include "core/dialogs.h"
#include "core/state.h"
#include "frontends/win32/main_window.h"

namespace brelquin {

// Binds each action to its one event of its one unit of `window`. No other event runs anything.
void bindActions(MainWindow& window, State& state, Dialogs& dialogs);

}  // namespace brelquin
