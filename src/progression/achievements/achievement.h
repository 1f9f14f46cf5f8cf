#pragma once

#include <memory>

#include "definitions/features/achievement_asset.h"
#include "definitions/records/data_object.h"
#include "foundation/observer.h"

namespace pelora {

/// The player's copy of one achievement. It stores no progress: that is the stat's value, whenever it is asked for.
/// It is observed through `UserAchievement`, under its detail's id; a change of the stat alone tells nobody.
class Achievement : public DataObject<AchievementDetail> {
public:
    using DataObject::DataObject;

    void Fields(FieldList& f) override;

    static bool Satify(const StatRequireDetail& require);

    int GroupId() const { return Detail()->groupId; }
    const StatRequireDetail& Require() const { return Detail()->require; }
    int Progress() const;
    /// The requirement is met, whether or not the achievement has been claimed.
    bool CanClaim() const { return Satify(Require()); }
    bool AwaitsClaim() const { return CanClaim() && !claimed_; }

    // The setters notify, but do not mark the store dirty.
    bool Active() const { return active_; }
    void SetActive(bool active);
    bool Claimed() const { return claimed_; }
    void SetClaimed(bool claimed);
    /// Its claim has taken it off its group's list.
    bool Hide() const { return hide_; }

    void Notify() const;
    /// Calls the observer at once too.
    void Subscibe(IObserver& observer) const;
    /// From all of the store's scopes.
    void Unsubcribe(IObserver& observer) const;

protected:
    const AchievementDetail* GetDetail() const override { return AchievementAsset::Ins().Find(detailId); }

private:
    friend class UserAchievement;

    bool active_ = true;
    bool hide_ = false;
    bool claimed_ = false;
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
public:
    using GroupObject::GroupObject;

protected:
    const AchievementGroupDetail* GetDetail() const override { return AchievementAsset::Ins().FindGroup(id); }
};

using AchievementPtr = std::shared_ptr<Achievement>;

}  // namespace pelora
