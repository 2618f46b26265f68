#pragma once
// The actions' view of a window's units, put together from the units that a front end (or a test)
// made from the window description, looked up by name.

#include <memory>

#include "core/units.h"

namespace brelquin {

// Each argument maps a unit's name to a pointer (raw or owning) to its unit of that kind;
// std::out_of_range when one of the units is missing.
template <typename EditBoxes, typename Labels, typename Buttons, typename ListBoxes>
std::unique_ptr<Units> assembleUnits(const EditBoxes& edit, const Labels& label,
                                     const Buttons& button, const ListBoxes& list) {
    return std::unique_ptr<Units>(new Units{
        *edit.at("编辑框1"), *edit.at("编辑框2"), *edit.at("编辑框3"), *edit.at("编辑框4"),
        *edit.at("编辑框5"), *edit.at("日志框"), *label.at("标签1"), *label.at("标签2"),
        *label.at("标签3"), *label.at("标签4"), *label.at("标签5"), *button.at("按钮1"),
        *button.at("按钮2"), *button.at("按钮3"), *button.at("按钮4"), *list.at("列表框1")});
}

}  // namespace brelquin
