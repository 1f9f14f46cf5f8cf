#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "definitions/game/user_property_asset.h"
#include "definitions/rewards/reward_detail.h"
#include "engine/core/event.h"

namespace pelora {

struct StatProgressGroupDetail;
struct UnlockConditionDetail;
struct UnlockContentDetail;

/// One level of a progression: level number `statValue`, reached with `requireValue` points.
struct ProgressDetail : BaseData {
    std::string displayName;
    Sprite icon;
    int groupId = 0;
    int statValue = 0;
    /// The level is lost again when the points drop.
    bool downgradable = true;
    int requireValue = 0;
    TemplateName customPrefab;
    int unlockConditionId = kNoId;
    std::vector<int> unlockContentIds;
    RewardDetail reward;
    RewardDetail premiumReward;

    using BaseData::BaseData;

    const StatProgressGroupDetail* Group() const;
    /// Null, and 0 points, at the last level.
    const ProgressDetail* Next() const;
    float StepToNext() const;

    /// An id that names no content gives a null entry.
    std::vector<const UnlockContentDetail*> UnlockContents() const;
    void SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents);
    const UnlockConditionDetail* UnlockCondition() const;
    void SetUnlockCondition(const UnlockConditionDetail* condition);
    std::string UnlockConditionName() const;

    std::string ToString() const;
    void Fields(FieldList& f);
};

/// Turns a stat into levels. In an `Active` group `statId` holds the points; in a `Passive` one it holds the level
/// number and `progressId` the points.
struct StatProgressGroupDetail : StatGroup {
    StatProgressType type = StatProgressType::Passive;
    int stepValue = 1;
    /// The stat that views read in the place of `statId`, if any.
    int bufferedStatId = kNoId;
    int progressId = kNoId;
    int bufferedProgressId = kNoId;
    /// Points add up over all levels instead of counting within the current one.
    bool accumulatable = false;
    bool premiumReward = true;
    /// The stat that is 1 for a holder of the premium track.
    int premiumStatId = kNoId;
    /// This group drives that of its points stat.
    bool linkedProgress = false;
    int linkedStatId = kNoId;
    /// In ascending order of `requireValue`.
    std::vector<ProgressDetail> progresses;

    StatProgressGroupDetail() = default;
    explicit StatProgressGroupDetail(const pelora::StatDefinition& stat) : StatGroup(stat), type(stat.progressType) {}

    const ProgressDetail* Find(int levelId) const { return FindById(progresses, levelId); }
    const ProgressDetail* FindByStatValue(int statValue) const;
    /// The last level, in the order of the list, whose threshold the points reach.
    const ProgressDetail* FindByRequireValue(int requireValue) const;

    /// The points that a level's bar spans; 0 to 0 for a level that does not exist.
    Range GetRange(int statValue) const;

    const StatProgressGroupDetail* LinkedGroup() const;
    /// The levels of the linked group that fall within a level. Nothing for an `Active` group.
    std::optional<std::vector<const ProgressDetail*>> FindLinkedProgresses(int statValue) const;

    void SetType(StatProgressType newType) { type = newType; }
    void Fields(FieldList& f);
};

/// The progressions, one for each stat that has one.
class StatProgressAsset : public SingletonScriptObject<StatProgressAsset> {
public:
    std::list<StatProgressGroupDetail> groups;
    Event<> onGroupChanged;

    std::vector<int> StatIds() const;
    const StatProgressGroupDetail* FindGroup(int groupId) const { return FindById(groups, groupId); }
    const StatProgressGroupDetail* FindGroupByStat(int statId) const;
    const StatProgressGroupDetail* FindGroupByProgress(int progressId) const;

    /// These three throw `std::invalid_argument` for a stat that has no group.
    const ProgressDetail* Find(int statId, int statValue) const;
    const ProgressDetail* FindByRequire(int statId, int requireValue) const;
    Range GetRange(int statId, int statValue) const;

    /// Gives the group that the stat already has, if it has one.
    StatProgressGroupDetail* CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition& stat);
    void UpdateProgressType(const StatDefinition& stat);

    void Fields(FieldList& f);

private:
    const StatProgressGroupDetail& GroupOf(int statId) const;
};

}  // namespace pelora
