#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/features/quest_asset.h"
#include "definitions/records/data_object.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

class Quest;

/// The player's copy of a group of quests: its points, the milestones claimed, and when it is next refreshed. A group
/// that has been retired stays in the store, so that it is not made again.
class QuestGroup : public GroupObject<QuestGroupDetail> {
public:
    QuestGroup() = default;
    /// A timed group starts out due.
    explicit QuestGroup(const QuestGroupDetail& detail) : GroupObject(detail), refreshTime(detail.id) {}

    void Fields(FieldList& f) override;
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    int Point() const { return point; }
    bool Completed() const { return completed; }
    bool Removed() const { return removed; }
    std::vector<int> ClaimedKeys() const { return pointClaimeds; }
    bool RemoveOnCompleted() const { return Detail()->removeOnCompleted; }
    bool IsRefreshOnTime() const { return Detail()->refreshConfig.type == QuestRefeshType::OnTime; }
    bool IsRefreshOnCompleted() const { return Detail()->refreshConfig.type == QuestRefeshType::OnCompleted; }
    /// Negative once the refresh is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }

    /// Whether the milestone is unclaimed. Whether it has been reached is the caller's to ask.
    bool CanClaim(int milestone) const;
    /// Records the claim of a milestone. The caller grants its reward.
    void DoClaim(int milestone);

    /// The reward of the group's layer for this quest, or else the quest's own.
    const RewardDetail& GetReward(const Quest& quest) const;
    /// Stops at 0.
    void AddPoint(int value);
    /// Starts a new round. The quests removed on claim stay removed.
    void Reset();
    void Notify() const;

    /// The layer that was in force when the quests were made.
    int layerId = kNoId;
    SynchronizableTime refreshTime;
    int point = 0;
    bool completed = false;
    bool removed = false;
    std::vector<int> pointClaimeds;
    std::vector<int> removedQuests;

    /// With the points before and after.
    Callback<int, int> onPointUpdated;

protected:
    const QuestGroupDetail* GetDetail() const override { return QuestAsset::Ins().FindGroup(id); }
};

using QuestGroupPtr = std::shared_ptr<QuestGroup>;

}  // namespace pelora
