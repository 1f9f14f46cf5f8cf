#pragma once

#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"
#include "ui/theme/placed.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// A countdown that reads "1h 01m" and, in its last hour, "01m 30s".
class UICountdownTimeExt : public UICountDownTime {
public:
    std::string ToTimeFormat(double seconds) const override { return HourFormat(seconds); }
    std::string HourFormat(double seconds) const;

    /// Reads "1d 2h" instead. Without it whole days are dropped.
    bool setDayFormat = false;
};

/// Runs a countdown to the midnight that is `day` days ahead whenever it is enabled, and again each time that it ends.
class UIFakeCountdown : public Component {
public:
    void OnEnable() override;

    int day = 1;
    Handle<UICountDownTime> countDownTime;

private:
    Routine CountDown();

    SynchronizableTime iapTime_;
};

/// A bundle of rewards that can be kept a surprise.
class UIRewardDetailExt : public UIRewardDetail {
public:
    using UIRewardDetail::SetData;
    void SetData(const RewardDetail& rewardDetail) override;

    void OnCreate() override { hideGroup->SetActive(false); }

    bool isHideReward = false;
    /// Shown in the place of the rewards.
    Handle<Node> hideGroup;
};

/// The badge that says that the shop still has rewards for ads today. Being enabled on a new day, or enabled as one
/// begins, restocks those.
class UIShopNode : public Component {
public:
    static Event<>& OnShopNodeChange();
    void OnSetShopNode() const;

    void OnEnable() override;

    Handle<Node> node;
};

namespace theme {

/// A pill with the time until tonight's midnight.
Placed<UIFakeCountdown> MidnightCountdown(Node& parent);

}  // namespace theme
}  // namespace pelora
