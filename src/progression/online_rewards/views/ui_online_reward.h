#pragma once

#include "foundation/observer.h"
#include "progression/online_rewards/online_reward.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// Shows one rung of the ladder of online rewards. All its parts may be left out.
class UIOnlineReward : public BaseUIData<OnlineRewardPtr> {
public:
    const OnlineRewardPtr& OnlineReward() const { return onlineReward_; }
    void SetData(const OnlineRewardPtr& onlineReward) override;
    void SetHighlight(bool highlight) const;
    void SetCanClaim(bool canClaim) const;
    /// When the time has run out, the button becomes interactable.
    void SetRemainingTime(float seconds) const;

    void OnFirstFrame() override;
    void OnEnable() override;

    Handle<Button> button;
    Handle<Node> receivedNode;
    Handle<Node> highlightNode;
    /// A localised label is given the parameter "minute".
    Handle<Label> minuteText;
    Handle<UIReward> reward;
    Handle<UICountDownTime> countDownTime;
    Event<UIOnlineReward&> OnClick;

private:
    void OnCountdownEnded();

    OnlineRewardPtr onlineReward_;
};

/// Lists the day's ladder in the cells below its node. It claims nothing itself: its layout does, on a click.
class UIOnlineRewardController : public Component, public IObserver {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    /// Optional: the time until the next ladder.
    Handle<UICountDownTime> refreshTime;
    Event<UIOnlineReward&> OnOnlineRewardClicked;

private:
    UIListContainer<OnlineRewardPtr, UIOnlineReward> onlineRewardContainer_;
};

}  // namespace pelora
