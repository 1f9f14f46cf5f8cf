#pragma once

#include <vector>

#include "engine/tween/animator.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// A row of the pass or of a track, which makes an entrance the first time that its list shows it.
/// An override of any hook calls its base.
class AnimatedRow : public Component {
public:
    virtual void PlayShowAnimation();

    void OnDisable() override;

    /// Each clip ends on the values that it starts from.
    std::vector<Handle<Animator>> showAnimations;
};

/// A row with a free and a premium reward. Either node may be left out.
class LadderRow : public AnimatedRow {
public:
    Handle<UIBaseRewardNode> reward;
    Handle<UIBaseRewardNode> premiumReward;

protected:
    /// What a press on each side's node does.
    void BindClaims(const Callback<>& onFree, const Callback<>& onPremium) const;
    /// A reward that is unlocked and cannot be claimed shows as claimed.
    void ShowReward(bool premium, const RewardDetail& bundle, bool unlocked, bool claimable) const;
};

namespace theme {

/// Makes a part of a row bounce when the row makes its entrance.
void BounceOnShow(AnimatedRow& row, Node& part);

}  // namespace theme
}  // namespace pelora
