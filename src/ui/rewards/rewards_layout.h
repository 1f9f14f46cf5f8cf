#pragma once

#include "ui/rewards/ui_consumed_reward.h"
#include "ui/rewards/ui_reward.h"
#include "ui/rewards/ui_unlock_content.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// How a reward looks: a square picture with its amount over the foot.
struct RewardStyle {
    float size = 160;
    /// What lies behind the picture, such as "ui/card".
    Sprite backing;
    /// Adds a line with the name below the square.
    bool named = false;
    bool prefixX = true;
    /// Adds "infoButton" on the top right corner.
    bool info = false;
    float spacing = 20;
    /// A list wraps after so many, and centres its last line; with 0 it is one row.
    int columns = 0;
};

/// One reward.
Placed<UIReward> RewardTile(Node& parent, RewardStyle style = {});

/// Each is empty until it is given data, and as large as what it shows.
Placed<UIRewardDetail> RewardRow(Node& parent, RewardStyle style = {});
Placed<UIConsumedRewards> ConsumedRewardRow(Node& parent, RewardStyle style = {});
Placed<UIUnlockContents> UnlockContentRow(Node& parent, RewardStyle style = {});

/// Dresses the node of a reward node as a card, 240 square, that is tapped to claim ("claimButton"): golden while it
/// can be claimed, with a lock before that and a tick after.
void DressRewardNode(UIBaseRewardNode& node);

template <std::derived_from<UIBaseRewardNode> T = UIProgressReward>
Placed<T> RewardNode(Node& parent) {
    T& node = parent.AddChild("RewardNode").Add<T>();
    DressRewardNode(node);
    return Place(node);
}

}  // namespace pelora::theme
