/*
 * Steps a button through named values and wraps at the end.
 */
#include "ui/switches/ui_radio_button.h"

#include "engine/ui/button.h"
#include "foundation/helpers/list_ext.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

int UIRadioButton::GetIndex(int value) const {
    return ListExt::IndexOf(nodes, [&](const RadioNode& node) { return node.value == value; });
}

void UIRadioButton::SetIndex(int index) {
    // `at` throws before any state changes, so the -1 from `GetIndex` must not be passed in.
    const RadioNode& node = nodes.at(index);
    index_ = index;
    value_ = node.value;
    displayValue_ = node.name;
    SetPartText(GetNode().FindInChildren<Label>(), displayValue_);
}

void UIRadioButton::OnClick() {
    if (nodes.empty()) return;
    // With three nodes, index 2 goes to 3 % 3 = 0.
    SetIndex((index_ + 1) % std::ssize(nodes));
    onChanged(value_);
}

void UIRadioButton::OnFirstFrame() {
    // `std::max` turns the -1 of a missing default into 0.
    if (!nodes.empty()) SetIndex(std::max(GetIndex(defaultValue), 0));
    GetNode().Require<Button>().onClick.Add(this, &UIRadioButton::OnClick);
}

}  // namespace pelora
