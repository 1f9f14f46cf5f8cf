/*
 * Runs the prize wheel from payment to prize. `Spin` and `MultiSpin` pay through `TryPay`, record
 * the spins as owed and call `DoSpin`, which draws a segment and turns the rotator to it.
 * `HandleSpinDone` then settles one spin and, while more are owed, has `DoSpin` called again after
 * a pause. If the view goes away or the game quits in between, `GrantOwedSpins` settles the rest
 * without turning.
 */
#include "progression/gacha/views/ui_spin.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "progression/gacha/user_gatcha.h"
#include "progression/gacha/weighted_draw.h"
#include "progression/payment.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr float kFullTurn = 360;

/// The same direction, from 0 up to a full turn.
float WithinOneTurn(float degrees) {
    // `floor` rounds down, so negative angles come into range too: -90 becomes 270, and 725
    // becomes 5.
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

void ShowOffer(const PriceConfig& cost, const Handle<UIPrice>& label, const Handle<Button>& button) {
    if (label) label->SetPrice(cost);
    if (button) button->SetInteractable(Payment::CanPay(cost));
}

}  // namespace

void UISpinItem::SetData(const SpinItemConfig* const& config) {
    config_ = config;
    if (reward) reward->SetData(config->reward);
}

void UISpin::OnFirstFrame() {
    if (spinButton) spinButton->onClick.Add(this, &UISpin::Spin);
    if (multiSpinButton) multiSpinButton->onClick.Add(this, &UISpin::MultiSpin);
    UpdateSpinDetail();
    initialized_ = true;
}

void UISpin::OnEnable() {
    if (!initialized_) return;
    UpdateSpinDetail();
    UpdateUI();
}

void UISpin::OnDestroy() {
    // A quit has settled its debts already, and nothing can be granted while the world is taken apart.
    if (!World::Current().Quitting()) GrantOwedSpins();
}

void UISpin::UpdateSpinDetail() {
    UserGatcha& store = UserGatcha::Ins();
    // A wheel is not swapped in the middle of a run, since the spins still owed belong to `spin_`.
    if (!store.Spin() || store.Spin() == spin_ || spining_) return;
    spin_ = store.Spin();

    const std::vector<SpinItemConfig>& configs = spin_->Detail()->spinItems;
    spinItems_.clear();
    for (UISpinItem* segment : GetNode().FindAllInChildren<UISpinItem>()) {
        // With 8 segments and 6 prizes, the last two segments are neither filled nor ever drawn.
        if (spinItems_.size() == configs.size()) break;
        segment->SetData(&configs[spinItems_.size()]);
        spinItems_.emplace_back(segment);
    }
    if (progress) progress->SetSpin(spin_);
    if (countDownTime) countDownTime->StartWithDuration(store.LastSeconds());
    store.Subscribe(*this, {pelora::Spin::kScope});
}

PriceConfig UISpin::SinglePrice() const {
    return {.currencyId = spin_->Detail()->cost.currencyId,
            .value = spin_->FreeSpin() ? 0 : spin_->Detail()->cost.value};
}

PriceConfig UISpin::MultiPrice() const {
    const SpinDetail& detail = *spin_->Detail();
    // The discount is the factor that is paid, not the part taken off: 10 spins at 0.9 cost as
    // much as 9.
    return detail.cost * (detail.multiSpin * detail.multiSpinDiscount);
}

void UISpin::UpdateUI() {
    if (!spin_ || selectedItem_) return;
    const SpinDetail& detail = *spin_->Detail();
    ShowOffer(SinglePrice(), price, spinButton);
    ShowOffer(MultiPrice(), multiSpinPrice, multiSpinButton);
    SetPartText(multiSpinText, fmt::format("x{}", detail.multiSpin));
    ShowButtons(!spining_);
    if (progress && detail.pointEnabled) progress->SetValue(spin_->Point());
}

void UISpin::ShowButtons(bool shown) const {
    ShowPart(spinButton, shown);
    // While a free spin is waiting, only the single spin is on offer.
    ShowPart(multiSpinButton, shown && !spin_->FreeSpin());
}

bool UISpin::TryPay(const PriceConfig& cost) {
    // Spins still owed mean that a run is not over, so a second click can't pay again.
    if (spinItems_.empty() || spin_->OwedSpins() > 0 || !Payment::CanPay(cost)) return false;
    if (!rotator) {
        Log::Error("Rotator can not be null!!!");
        return false;
    }
    Payment::Pay(cost);
    spining_ = true;
    return true;
}

// The price and the spins that it buys are saved together.

void UISpin::Spin() {
    const SaveAtOnce together;
    if (!spin_ || !TryPay(SinglePrice())) return;
    // Only after `TryPay`, as `SinglePrice` is 0 just while this is set.
    spin_->SetFreeSpin(false);
    spin_->Owe(1);
    DoSpin();
}

void UISpin::MultiSpin() {
    const SaveAtOnce together;
    if (!spin_ || spin_->Detail()->multiSpin < 1 || !TryPay(MultiPrice())) return;
    spin_->Owe(spin_->Detail()->multiSpin);
    multiSpinning_ = true;
    onMultiSpinStart();
    DoSpin();
}

void UISpin::DoSpin() {
    if (spinSfx) spinSfx->Play();
    // The prize is settled before the wheel moves; the turn only leads up to it.
    selectedItem_ = DrawByWeight(spinItems_, [](const Handle<UISpinItem>& item) { return item->Config()->weight; });
    ShowButtons(false);
    onSpinStart();

    // How far the segment is from upright, apart from the rotator's own angle. A segment at 90 on
    // a rotator at 30 gives 60; with an offset of 5 and 10 rounds, the target is -(60 + 5 + 3600)
    // = -3665, which leaves the segment 5 degrees off upright.
    const float segment = WithinOneTurn(selectedItem_->GetNode().Rotation() - rotator->Rotation());
    const float offset = Random::Ins().Float(-anglePadding, anglePadding);
    // The turns of earlier spins are forgotten, or this one would have none left to make.
    rotator->SetLocalRotation(WithinOneTurn(rotator->LocalRotation()));
    motion_ = TweenRotate(*rotator, -(segment + offset + kFullTurn * round), rotateDuration, Turn::Whole, Space::Local)
                  .SetEase(rotationEase)
                  .OwnedBy(*this)
                  .OnComplete([this] { HandleSpinDone(); });
}

void UISpin::HandleSpinDone() {
    // Cleared first, because `UpdateUI` does nothing while a segment is selected.
    UISpinItem& prize = *std::exchange(selectedItem_, nullptr);
    if (spinSfx) spinSfx->Stop();
    if (bigWinSfx && prize.Config()->isBigReward) bigWinSfx->Play();
    spin_->Grant(*prize.Config());
    spining_ = spin_->OwedSpins() > 0;
    // Comes before `onSpinStop`, whose listeners may look at the buttons.
    UpdateUI();
    onSpinStop(prize);

    if (!spining_) {
        if (std::exchange(multiSpinning_, false)) onMultiSpinStop();
    } else if (!selectedItem_) {
        motion_ = DelayedCall(*this, delayPerSpin, [this] { DoSpin(); });
    }
}

void UISpin::GrantOwedSpins() {
    // Clearing the flag makes a second call do nothing, as when a quit is followed by destruction.
    if (!std::exchange(spining_, false)) return;
    // A turn left running would end in `HandleSpinDone` and grant once more.
    motion_.Kill();
    UserGatcha::Ins().Unsubscribe(*this);
    // The turn under way keeps the prize drawn for it. Closed during the second of 5 spins, this
    // grants that prize, and the next line draws the other three.
    if (selectedItem_) spin_->Grant(*std::exchange(selectedItem_, nullptr)->Config());
    spin_->GrantOwedSpins();
}

}  // namespace pelora
