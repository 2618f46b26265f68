#include "support/fake_units.h"

#include "core/units_assembly.h"
#include "core/window_description.h"

namespace brelquin::test {

std::string FakeListBox::itemText(int index) const {
    return index >= 0 && index < itemCount() ? items_[static_cast<std::size_t>(index)] : "";
}

bool FakeListBox::select(int index) {
    if (index == selection_) return false;
    selection_ = index;
    return true;
}

FakeUnits::FakeUnits() {
    const WindowDescription& window = mainWindowDescription();
    for (const UnitDescription& unit : window.units) {
        switch (unit.kind) {
            case UnitKind::EditBox:
                editBoxes_[unit.name] = std::make_unique<FakeEditBox>();
                editBoxes_[unit.name]->setText(unit.text);
                break;
            case UnitKind::Label:
                labels_[unit.name] = std::make_unique<FakeLabel>();
                labels_[unit.name]->setCaption(unit.text);
                break;
            case UnitKind::Button:
                buttons_[unit.name] = std::make_unique<FakeButton>();
                buttons_[unit.name]->setDisabled(unit.disabled);
                break;
            case UnitKind::ListBox:
                listBoxes_[unit.name] = std::make_unique<FakeListBox>(
                    std::vector<std::string>(window.extensions.begin(), window.extensions.end()));
                break;
            case UnitKind::GroupBox:
                break;  // no action sees a frame
        }
    }
    units_ = assembleUnits(editBoxes_, labels_, buttons_, listBoxes_);
}

}  // namespace brelquin::test
