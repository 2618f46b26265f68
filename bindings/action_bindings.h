#pragma once
// Which event of which unit runs which action: the one table that each front end binds to its
// widgets. No other event runs anything.

#include <span>
#include <string_view>

#include "core/dialogs.h"
#include "core/state.h"
#include "core/units.h"

namespace brelquin {

enum class UnitEvent {
    Clicked,           // a button: a mouse click, or Space while it has the focus
    SelectionChanged,  // a list: the user selected another item, by mouse or keyboard
};

// What an action works on.
struct ActionContext {
    Units& units;
    State& state;
    Dialogs& dialogs;
};

struct ActionBinding {
    std::string_view unit;
    UnitEvent event;
    void (*run)(const ActionContext& context);
    // The action renames files: until it ends, after its completion box, the program must not
    // end (a session end is refused), or files would be renamed with no log of it.
    bool renamesFiles = false;
};

std::span<const ActionBinding> actionBindings();

}  // namespace brelquin
