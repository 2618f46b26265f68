#pragma once
#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"
#include "frontends/win32/main_window.h"

namespace brelquin {

// The five actions on the events of their units.
void bindActions(MainWindow& window, Units& units, State& state, Dialogs& dialogs);

}  // namespace brelquin
