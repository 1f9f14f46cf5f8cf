#pragma once

#include <vector>

#include "progression/achievements/achievement.h"
#include "ui/progress/ui_progress.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// Shows one achievement. All its parts may be left out, and its layout binds the button to `Claim`. An override of
/// any hook calls its base.
class UIAchievement : public Component, public IObserver {
public:
    const AchievementPtr& Achievement() const { return achievement_; }
    void SetData(AchievementPtr achievement);
    void Claim();

    void OnEnable() override;
    void OnDisable() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    Handle<Label> titleText;
    Handle<Label> descriptionText;
    /// Reads "Claimed" after the claim, and is left alone until then.
    Handle<Label> claimedText;
    Handle<Image> icon;
    Handle<UIProgress> progress;
    Handle<UIRewardDetail> rewardContainer;
    Handle<Button> claimButton;

private:
    AchievementPtr achievement_;
};

/// Shows the achievements that a group lists when this is created, in the active cells below its node. There must be
/// one at least: it is copied as often as needed, and cells that are left over are destroyed.
class UIAchievementGroup : public Component {
public:
    const std::vector<Handle<UIAchievement>>& UIAchievements() const { return cells_; }

    void OnCreate() override;

    AchievementGroupId groupId = kNoId;

private:
    std::vector<Handle<UIAchievement>> cells_;
};

}  // namespace pelora
