#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "definitions/features/quest_asset.h"
#include "definitions/records/data_object.h"
#include "foundation/observer.h"

namespace pelora {

class QuestGroup;

/// The player's copy of one configured quest. A refresh of its group replaces it by a new one. It is observed through
/// `UserQuest`, under its detail's id.
class Quest : public DataObject<QuestDetail> {
public:
    struct ProgressValue {
        std::int64_t value = 0;
        /// Before the last change.
        std::int64_t lastValue = 0;

        void Fields(FieldList& f);
    };

    using DataObject::DataObject;
    void Fields(FieldList& f) override;

    int GroupId() const { return Detail()->groupId; }
    /// Null when the player does not hold the group, as is the reward.
    std::shared_ptr<pelora::QuestGroup> QuestGroup() const;
    const RewardDetail* Reward() const;

    const pelora::ActionRequire& ActionRequire() const { return Detail()->require; }
    const pelora::ActionRequires& ActionRequires() const { return Detail()->requireAny; }
    bool IsUseMultiRequires() const { return Detail()->useMultiActions; }
    const StatRequireDetail& StatRequire() const { return Detail()->statRequire; }
    bool FollowsStat() const { return StatRequire().statId != kNoId; }
    /// What the progress is measured against.
    std::int64_t RequireValue() const;

    bool ContainsAction(int actionId) const;
    /// Tests the action's arguments, and not its id.
    bool Accepts(const ActionData& action) const;

    const ProgressValue& Progress() const { return progress_; }
    void AddProgress(std::int64_t value) { progress_ = {progress_.value + value, progress_.value}; }
    /// Only ever raises the progress.
    void UpdateProgress(std::int64_t value);

    /// The requirement is met, whether or not the quest has been claimed.
    bool CanClaim() const { return progress_.value >= RequireValue(); }
    bool AwaitsClaim() const { return CanClaim() && !claimed_; }
    bool Claimed() const { return claimed_; }
    /// Notifies, but does not mark the store dirty.
    void SetClaimed(bool claimed);

    void Notify() const;
    /// Calls the observer at once too.
    void Subscibe(IObserver& observer) const;
    /// From all of the store's scopes.
    void Unsubcribe(IObserver& observer) const;

protected:
    const QuestDetail* GetDetail() const override { return QuestAsset::Ins().Find(detailId); }

private:
    friend class UserQuest;

    ProgressValue progress_;
    bool claimed_ = false;
    /// Owns the subscription to the quest's stat, while the store holds the quest.
    std::optional<Owner> statHandler_;
};

using QuestPtr = std::shared_ptr<Quest>;
using QuestList = std::vector<QuestPtr>;

}  // namespace pelora
