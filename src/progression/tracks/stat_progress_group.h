#pragma once

#include <vector>

#include "definitions/features/stat_progress_asset.h"
#include "definitions/records/data_object.h"

namespace pelora {

/// The player's state of one track. On each of its two sides a step goes from locked to claimable to claimed, and
/// never back, short of a `Reset`.
class StatProgressGroup : public GroupObject<StatProgressGroupDetail> {
public:
    using GroupObject::GroupObject;

    void Fields(FieldList& f) override;

    bool PaidPremium() const { return premiumUnlocked_; }
    // The ids of steps.
    const std::vector<int>& CanClaims() const { return free_.canClaims; }
    const std::vector<int>& Claimeds() const { return free_.claimeds; }
    const std::vector<int>& PremiumCanClaims() const { return premium_.canClaims; }
    const std::vector<int>& PremiumClaimeds() const { return premium_.claimeds; }

    bool CanClaimReward(const ProgressDetail& step, bool premium) const;

    // Each of these answers whether it changed anything.

    /// Makes one of this track's steps claimable, on the premium side too if that is unlocked.
    bool UpdateRewardCanClaim(const ProgressDetail& step);
    /// A side that has no reward never lists the step.
    bool UpdateRewardCanClaim(const ProgressDetail& step, bool premium);
    bool ClaimReward(const ProgressDetail& step, bool premium);
    /// Makes no step claimable by itself.
    bool UnlockPremium();

    void Reset();

protected:
    const StatProgressGroupDetail* GetDetail() const override { return StatProgressAsset::Ins().FindGroup(id); }

private:
    friend class UserProgress;

    struct Side {
        std::vector<int> canClaims;
        std::vector<int> claimeds;
    };

    Side& SideOf(bool premium) { return premium ? premium_ : free_; }

    bool premiumUnlocked_ = false;
    Side free_;
    Side premium_;
};

}  // namespace pelora
