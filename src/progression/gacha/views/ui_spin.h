#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/observer.h"
#include "progression/gacha/views/ui_spin_points.h"
#include "progression/shops/views/ui_price.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// One segment of a wheel. It is under the pointer when its node stands upright.
class UISpinItem : public BaseUIData<const SpinItemConfig*> {
public:
    const SpinItemConfig* Config() const { return config_; }
    void SetData(const SpinItemConfig* const& config) override;

    Handle<UIRewardDetail> reward;

private:
    const SpinItemConfig* config_ = nullptr;
};

/// The player's prize wheel, whose segments are the active `UISpinItem`s below its node. It takes up a new wheel only
/// when it is enabled. Each prize is granted as the wheel stops on it; should the screen or the game be closed before
/// that, the spins that were paid for are granted unseen, and after a crash by the next start.
class UISpin : public Component, public IObserver {
public:
    using SpinEvent = Event<UISpinItem&>;

    /// Each does nothing unless the wheel is idle and the player can pay.
    void Spin();
    void MultiSpin();
    /// Waits until the wheel has stopped.
    void UpdateUI();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { GrantOwedSpins(); }
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

    /// The pointer, for whoever animates it.
    Handle<Node> cursor;
    /// The part that turns.
    Handle<Node> rotator;

    // These may all be left out.
    Handle<UISpinPointProgress> progress;
    Handle<UICountDownTime> countDownTime;
    Handle<UIPrice> price;
    Handle<Button> spinButton;
    Handle<Label> multiSpinText;
    Handle<UIPrice> multiSpinPrice;
    Handle<Button> multiSpinButton;
    Handle<AudioSource> spinSfx;
    Handle<AudioSource> bigWinSfx;

    /// Unscaled seconds between the spins of a multi-spin.
    float delayPerSpin = 3;
    /// The full turns of a spin, and its seconds.
    float round = 10;
    float rotateDuration = 5;
    Ease rotationEase = Ease::InOutQuint;
    /// How far from the middle of its prize the wheel may stop, in degrees. Less than half a segment.
    float anglePadding = 15;

    Event<> onSpinStart;
    /// With the prize, once that has been granted.
    SpinEvent onSpinStop;
    Event<> onMultiSpinStart;
    Event<> onMultiSpinStop;

private:
    void UpdateSpinDetail();
    PriceConfig SinglePrice() const;
    PriceConfig MultiPrice() const;
    bool TryPay(const PriceConfig& cost);
    void ShowButtons(bool shown) const;

    void DoSpin();
    void HandleSpinDone();
    void GrantOwedSpins();

    SpinPtr spin_;
    std::vector<Handle<UISpinItem>> spinItems_;
    /// The prize of the turn that is running.
    Handle<UISpinItem> selectedItem_;
    /// From the payment until its last prize has been granted.
    bool spining_ = false;
    bool multiSpinning_ = false;
    bool initialized_ = false;
    /// The turn, or the pause before the next one.
    Tween motion_;
};

}  // namespace pelora
