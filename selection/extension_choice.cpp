/*
 * Fills 编辑框3 from the list; without a selection the index is -1 and the box ends up empty.
 */
#include "selection/extension_choice.h"

namespace brelquin {

void extensionChoice(Units& units) {
    const int i = units.列表框1.currentSelection();
    units.编辑框3.setText(units.列表框1.itemText(i));
}

}  // namespace brelquin
