#pragma once
// The actions as the user starts them, without a window: the window's units as plain fakes, the
// dialogs answered by the test, and each click or selection run through the table of bindings,
// as a front end runs it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bindings/action_bindings.h"
#include "core/state.h"
#include "support/box_text.h"
#include "support/fake_dialogs.h"
#include "support/fake_units.h"

namespace brelquin::test {

class ActionTest : public ::testing::Test {
  protected:
    Units& units() { return fakes.units(); }
    bool enabled(std::string_view button) const { return !fakes.button(button).disabled(); }

    // A click on the button: its action runs, unless the button is disabled.
    void click(std::string_view button) {
        if (enabled(button)) run(button, UnitEvent::Clicked);
    }
    // The user selects the item of 列表框1 with that text: the action runs when that changes the
    // selection.
    void selectItem(std::string_view item) {
        FakeListBox& list = fakes.listBox("列表框1");
        for (int i = 0; i < list.itemCount(); ++i)
            if (list.itemText(i) == item) {
                if (list.select(i)) run("列表框1", UnitEvent::SelectionChanged);
                return;
            }
        ADD_FAILURE() << "no item " << item;
    }

    State state;
    FakeDialogs dialogs;
    FakeUnits fakes;

  private:
    void run(std::string_view unit, UnitEvent event) {
        for (const ActionBinding& binding : actionBindings())
            if (binding.unit == unit && binding.event == event)
                return binding.run({units(), state, dialogs});
        ADD_FAILURE() << "nothing bound to " << unit;
    }
};

}  // namespace brelquin::test
