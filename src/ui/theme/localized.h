#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// Makes a label show a term in the player's language. The term may be left for code to set.
inline Placed<Label> Localized(Placed<Label> label, std::string term = {}) {
    label.Add<LocalizedLabel>(std::move(term));
    return label;
}

}  // namespace pelora::theme
