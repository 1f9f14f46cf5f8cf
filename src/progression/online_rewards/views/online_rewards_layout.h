#pragma once

#include "progression/online_rewards/views/ui_online_reward_button.h"
#include "ui/theme/placed.h"

namespace pelora {

/// The day's ladder. Open it with `BasePopup::Show`.
inline constexpr char kOnlineRewardsPopup[] = "OnlineRewardsPopup";

void RegisterOnlineRewardTemplates();

namespace theme {

/// A round button, "onlineRewardBtn", 190 across. It claims the reward that is due, and otherwise opens the ladder.
Placed<UIOnlineRewardButton> OnlineRewardButton(Node& parent);

}  // namespace theme

}  // namespace pelora
