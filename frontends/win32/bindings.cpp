#include "frontends/win32/bindings.h"

#include "bindings/action_bindings.h"

namespace brelquin {
namespace {

WORD notificationOf(UnitEvent event) {
    switch (event) {
        case UnitEvent::Clicked:
            return BN_CLICKED;
        case UnitEvent::SelectionChanged:
            // The list reports a change of its selection by the mouse and by the keyboard alike.
            return LBN_SELCHANGE;
    }
    return 0;
}

}  // namespace

void bindActions(MainWindow& window, Units& units, State& state, Dialogs& dialogs) {
    const ActionContext context{units, state, dialogs};
    for (const ActionBinding& binding : actionBindings())
        window.bind(binding.unit, notificationOf(binding.event),
                    [context, &binding] { binding.run(context); });
}

}  // namespace brelquin
