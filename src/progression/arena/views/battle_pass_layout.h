#pragma once

#include "progression/arena/views/battle_pass_lists.h"
#include "progression/arena/views/battle_pass_widgets.h"
#include "ui/theme/placed.h"

namespace pelora {

/// The whole pass, with its season and its progress. It takes no parameters.
inline constexpr char kBattlePassPopup[] = "BattlePassPopup";

void RegisterBattlePassTemplates();

namespace theme {

/// The rows of the pass under the names of its two sides, 820 wide.
Placed<UIBattlePassList> BattlePassList(Node& parent, float height);
Placed<UIBattlePassScroller> BattlePassScroller(Node& parent, float height);

/// Each is 820 wide.
Placed<UIBattlePassSeason> BattlePassSeasonLine(Node& parent);
Placed<UIBattlePassProgress> BattlePassProgressCard(Node& parent);

/// "battlePassBtn", 420 by 150, which opens the popup. Gains of the pass's stat fly to it from the middle of `screen`.
Placed<UIBattlePassButton> BattlePassButton(Node& parent, Node& screen);

}  // namespace theme
}  // namespace pelora
