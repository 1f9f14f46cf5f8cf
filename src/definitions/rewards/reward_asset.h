#pragma once

#include <vector>

#include "definitions/rewards/reward_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// A bundle that is due once `require` friends have been invited.
struct InviteReward {
    int require = 0;
    RewardDetail rewardDetail;

    void Fields(FieldList& f) {
        f("require", require);
        f("rewardDetail", rewardDetail);
    }
};

/// The rewards for inviting friends.
class RewardAsset : public SingletonScriptObject<RewardAsset> {
public:
    bool testInviteReward = false;
    std::vector<InviteReward> inviteRewards;

    void Fields(FieldList& f) {
        f("testInviteReward", testInviteReward);
        f("inviteRewards", inviteRewards);
    }
};

}  // namespace pelora
