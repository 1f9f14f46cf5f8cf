/*
 * Moves step ids through two lists per side: an id in neither is locked, one in `canClaims` waits
 * to be claimed, and one in `claimeds` has been paid out. `SideOf` and `RewardOf` pick the lists
 * and the reward that belong together. Saving and telling others is left to the caller, which goes
 * by the returned bool.
 */
#include "progression/tracks/stat_progress_group.h"

#include <algorithm>
#include <utility>

#include "progression/reward_consumer.h"

namespace pelora {
namespace {

const RewardDetail& RewardOf(const ProgressDetail& step, bool premium) {
    return premium ? step.premiumReward : step.reward;
}

bool Lists(const std::vector<int>& ids, const ProgressDetail& step) {
    return std::ranges::count(ids, step.id) > 0;
}

}  // namespace

void StatProgressGroup::Fields(FieldList& f) {
    GroupObject::Fields(f);
    f("premiumUnlocked", premiumUnlocked_);
    f("canClaims", free_.canClaims);
    f("claimeds", free_.claimeds);
    f("premiumCanClaims", premium_.canClaims);
    f("premiumClaimeds", premium_.claimeds);
}

bool StatProgressGroup::CanClaimReward(const ProgressDetail& step, bool premium) const {
    return Lists(premium ? PremiumCanClaims() : CanClaims(), step);
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step) {
    // Compares addresses, so a copy of a step, or another track's step with the same id, is
    // refused.
    if (!Detail() || Detail()->Find(step.id) != &step) return false;
    // Both sides are worked out before the `||`, which would otherwise skip the premium side once
    // the free one had changed.
    const bool free = UpdateRewardCanClaim(step, false);
    const bool premium = premiumUnlocked_ && UpdateRewardCanClaim(step, true);
    return free || premium;
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step, bool premium) {
    Side& side = SideOf(premium);
    if (RewardOf(step, premium).Rewards().empty()) return false;
    if (Lists(side.canClaims, step) || Lists(side.claimeds, step)) return false;
    side.canClaims.push_back(step.id);
    return true;
}

bool StatProgressGroup::ClaimReward(const ProgressDetail& step, bool premium) {
    Side& side = SideOf(premium);
    // `std::erase` tests and removes in one go: 0 erased means that the step was not claimable.
    if (Lists(side.claimeds, step) || std::erase(side.canClaims, step.id) == 0) return false;
    side.claimeds.push_back(step.id);
    RewardConsumer::ConsumeReward(RewardOf(step, premium), 1);
    return true;
}

bool StatProgressGroup::UnlockPremium() {
    return !std::exchange(premiumUnlocked_, true);
}

void StatProgressGroup::Reset() {
    premiumUnlocked_ = false;
    free_ = premium_ = {};
}

}  // namespace pelora
