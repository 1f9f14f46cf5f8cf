#pragma once

#include <string>

#include "ui/switches/ui_switcher.h"
#include "ui/switches/ui_toggles.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// A switch button, 210 by 88, whose knob follows this indicator: 0 is off and 1 is on. It does not switch by itself.
Placed<ProgressIndicator> SlidingKnob(Node& parent, std::string name);

/// A switch that a tap flips.
Placed<UISwitcherButton> Switch(Node& parent, std::string name, bool on = false);

/// A switch for a stored value: `SettingSwitch<UIMusicToggle>(row, "musicBtn")`.
template <std::derived_from<UIBaseToggle> Toggle>
Placed<Toggle> SettingSwitch(Node& parent, std::string name) {
    const auto knob = SlidingKnob(parent, std::move(name));
    Toggle& toggle = knob.Add<Toggle>();
    toggle.progressor = knob;
    return Place(toggle);
}

}  // namespace pelora::theme
