#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/game/actions.h"
#include "definitions/records/group_asset.h"
#include "definitions/rewards/reward_detail.h"

namespace pelora {

/// How an achievement, or a group of them, is listed.
struct AchievementListing : BaseData {
    int priority = 0;
    std::string description;
    Sprite icon;
    bool removeOnClaimed = true;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// A reward for reaching a threshold on a stat.
struct AchievementDetail : AchievementListing {
    int groupId = 0;
    RewardDetail reward;
    StatRequireDetail require;

    AchievementDetail() = default;
    AchievementDetail(std::string name, int groupId) : AchievementListing(std::move(name)), groupId(groupId) {}
    void Fields(FieldList& f);
};

struct AchievementGroupDetail : AchievementListing {
    std::optional<RewardDetail> reward;

    using AchievementListing::AchievementListing;
    void Fields(FieldList& f);
};

/// All achievements, in their groups.
class AchievementAsset : public BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
public:
    std::vector<const AchievementDetail*> Achievements() const { return Datas(); }
    int GetGroupId(const AchievementDetail& achievement) const override { return achievement.groupId; }
};

}  // namespace pelora
