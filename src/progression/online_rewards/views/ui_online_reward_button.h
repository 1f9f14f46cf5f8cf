#pragma once

#include "foundation/observer.h"
#include "progression/online_rewards/online_reward.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// Shows the next online reward with the time that it still needs, and claims it when it is due. It hides its own node
/// while no reward is left, and comes back with the next ladder.
class UIOnlineRewardButton : public Component, public IObserver {
public:
    /// The whole wait of the reward that is shown.
    int MaxSeconds() const { return FieldOf(nextOnlineReward_.get(), &OnlineReward::Seconds); }

    void OnClick();
    /// A click that claims nothing: the reward is not due, or is the day's first and has not been introduced.
    virtual void HandleOnClick() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    Handle<Button> button;
    Handle<UICountDownTime> countDownTime;
    /// These two may be left out.
    Handle<UIReward> reward;
    Handle<Node> highlightNode;

private:
    void ShowDue(bool due) const;

    OnlineRewardPtr nextOnlineReward_;
};

}  // namespace pelora
