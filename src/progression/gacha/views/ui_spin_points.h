#pragma once

#include "progression/gacha/spin.h"
#include "progression/milestones/ui_milestones.h"

namespace pelora {

/// A milestone of a wheel, which a press of its button claims.
class UISpinPointReward : public UIMilestone {
public:
    void OnFirstFrame() override {
        if (button) button->onClick.Add(*this, [this] { onClaimed(*this); });
    }
};

/// The bar of the points that a wheel's spins have earned.
class UISpinPointProgress : public UIMilestoneBar {
public:
    const SpinPtr& Spin() const { return spin_; }

    /// Does nothing for a wheel without milestones.
    void SetSpin(SpinPtr spin) {
        if (spin->Detail()->pointRewards.empty()) return;
        spin_ = std::move(spin);
        ShowMilestones(spin_->Detail()->pointRewards);
    }

private:
    bool IsUnclaimed(int milestone) const override { return spin_->CanClaim(milestone); }
    void RecordClaim(int milestone) override { spin_->DoClaim(milestone); }

    SpinPtr spin_;
};

}  // namespace pelora
