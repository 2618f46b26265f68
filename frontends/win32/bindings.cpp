#include "frontends/win32/bindings.h"

#include <functional>
#include <memory>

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

// The list reports a click on its selected item as a change too: the action runs only for a
// selection that differs from the one it last ran for.
std::function<void()> onNewSelection(HWND list, std::function<void()> action) {
    auto last = std::make_shared<LRESULT>(LB_ERR);
    return [list, last, action = std::move(action)] {
        const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
        if (selected == *last) return;
        *last = selected;
        action();
    };
}

}  // namespace

void bindActions(MainWindow& window, State& state, Dialogs& dialogs) {
    const ActionContext context{window.units(), state, dialogs};
    for (const ActionBinding& binding : actionBindings()) {
        std::function<void()> action = [context, &binding] { binding.run(context); };
        if (binding.event == UnitEvent::SelectionChanged)
            action = onNewSelection(window.control(binding.unit), std::move(action));
        window.bind(binding.unit, notificationOf(binding.event), std::move(action),
                    binding.renamesFiles);
    }
}

}  // namespace brelquin
