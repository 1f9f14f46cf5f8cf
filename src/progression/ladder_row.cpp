/*
 * Plays and resets the entrance of recycled list rows, and passes claims and reward states on to
 * the free and premium nodes of a row, skipping a node that was left out.
 */
#include "progression/ladder_row.h"

#include "engine/tween/node_tweens.h"

namespace pelora {

void AnimatedRow::PlayShowAnimation() {
    for (const Handle<Animator>& animation : showAnimations) animation->Restart();
}

void AnimatedRow::OnDisable() {
    // The row is recycled, and must not come back frozen half-way.
    for (const Handle<Animator>& animation : showAnimations) {
        if (animation) animation->Rewind();
    }
}

void LadderRow::BindClaims(const Callback<>& onFree, const Callback<>& onPremium) const {
    // Added as unique, so that binding a recycled row again does not make one press claim twice.
    if (reward) reward->onClaimClicked.AddUnique(onFree);
    if (premiumReward) premiumReward->onClaimClicked.AddUnique(onPremium);
}

void LadderRow::ShowReward(bool premium, const RewardDetail& bundle, bool unlocked, bool claimable) const {
    const Handle<UIBaseRewardNode>& node = premium ? premiumReward : reward;
    if (!node) return;
    node->SetReward(bundle);
    node->SetUnlocked(unlocked);
    // A locked reward shows as neither claimable nor claimed, even when `claimable` is true.
    node->SetCanClaim(unlocked && claimable);
    node->SetClaimed(unlocked && !claimable);
}

void theme::BounceOnShow(AnimatedRow& row, Node& part) {
    auto& animator = part.Add<Animator>();
    animator.unscaled = true;
    animator.Define("show", [&part] { return TweenPunchScale(part, 0.1f, 0.4, 5, 0.3f); });
    row.showAnimations.emplace_back(animator);
}

}  // namespace pelora
