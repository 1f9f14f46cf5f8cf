#pragma once

#include "screens/perks/ui_perk_table.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// A column, 812 wide, of the three perk buttons "perkBtn1" to "perkBtn3", each with its reel. It comes with the hand
/// that points at the first; the popup supplies the claim button and the hand for that.
Placed<UIPerkTable> PerkTable(Node& parent);

/// A hidden hand whose fingertip taps the point where it is placed.
Placed<Node> HandHint(Node& parent, std::string name);

}  // namespace pelora::theme
