/*
 * Keeps the wheel's points, its claimed milestones and the count of spins paid for but not yet
 * granted. `Owe` raises that count, `Grant` lowers it by one as it gives a prize, and
 * `GrantOwedSpins` repeats this down to 0.
 */
#include "progression/gacha/spin.h"

#include <algorithm>

#include "progression/gacha/user_gatcha.h"
#include "progression/gacha/weighted_draw.h"
#include "progression/reward_consumer.h"

namespace pelora {

void Spin::Fields(FieldList& f) {
    f("id", id_);
    f("freeSpin", freeSpin_);
    f("point", point_);
    f("claimedPoints", claimedPoints_);
    f("owedSpins", owedSpins_);
}

void Spin::AddPoint(int value) {
    // With 3 points, adding -5 stores 0, and the event carries 3 and 0.
    const int last = std::exchange(point_, std::max(point_ + value, 0));
    UserGatcha::Ins().DirtyAndNotify({kScope});
    onPointUpdated(last, point_);
}

void Spin::SetPointClaimeds(int point, std::vector<int> claimedPoints) {
    point_ = point;
    claimedPoints_ = std::move(claimedPoints);
}

bool Spin::CanClaim(int point) const {
    return std::ranges::count(claimedPoints_, point) == 0;
}

void Spin::DoClaim(int point) {
    if (!CanClaim(point)) return;
    claimedPoints_.push_back(point);
    UserGatcha::Ins().Save();
    UserGatcha::Ins().onPointRewardClaimed(*this, point);
}

void Spin::Owe(int spins) {
    owedSpins_ += spins;
    UserGatcha::Ins().Save();
}

void Spin::Grant(const SpinItemConfig& prize) {
    // The prize and the spin that it pays off, or neither.
    const SaveAtOnce together;
    // A spin must have been owed before, or the count would go below 0.
    --owedSpins_;
    if (Detail()->pointEnabled) AddPoint(1);
    UserGatcha::Ins().Save();
    RewardConsumer::ConsumeReward(prize.reward, 1);
}

void Spin::GrantOwedSpins() {
    // Without prizes to draw from, the debt stays.
    while (owedSpins_ > 0 && !Detail()->spinItems.empty()) {
        Grant(DrawByWeight(Detail()->spinItems, &SpinItemConfig::weight));
    }
}

}  // namespace pelora
