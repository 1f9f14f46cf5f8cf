#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

// Each is named after the field that will hold it, like a button, and may be given any width.

namespace pelora::theme {

/// 480 wide.
Placed<Slider> SliderBar(Node& parent, std::string name, float min = 0, float max = 1,
                         Flavor flavor = Flavor::Strawberry);

/// 640 by 104.
Placed<InputField> TextBox(Node& parent, std::string name, std::string placeholder = {});

/// 480 by 104.
Placed<Dropdown> ChoiceBox(Node& parent, std::string name, std::vector<std::string> options = {});

}  // namespace pelora::theme
