#pragma once

#include "engine/graphics/canvas_group.h"
#include "screens/gifts/pickups.h"
#include "screens/instance_of.h"
#include "screens/perks/reward_spin_handler.h"
#include "screens/popup.h"

namespace pelora {

/// A popup that offers perks. The selected one is granted once the popup has gone, and only if it was claimed; one that
/// an ad has paid for is granted at once.
class PerkPopup : public Popup {
public:
    /// Adds the cards and flies one to the collection, or starts the booster free of charge.
    static void HandleSelectedPerk(UserStatId stat, int amountCard, ColorType color);

    virtual Node& GetClaimBtn() const = 0;
    void OnCloseBtnClick();
    void OnClaimBtnClick();
    /// What its reels drew before, kept where the popup came from; empty for none.
    virtual std::vector<DrawnPerk> DrawnBefore() const = 0;
    virtual void KeepDrawn(std::vector<DrawnPerk> perks) = 0;

    Handle<UIPerkTable> perkTable;

    void OnCloseButtonTap() override { OnCloseBtnClick(); }
    void OnHide() override;

protected:
    /// Grants the selected perk, once.
    void GrantSelectedPerk();

private:
    bool doReward_ = false;
    bool granted_ = false;
};

/// What the level-up gift box holds: a perk for free.
class BakeryGiftPopup : public PerkPopup {
public:
    static constexpr char kName[] = "BakeryGiftPopup";

    static BakeryGiftPopup& Show(Handle<LevelUpGiftbox> box = {}) {
        return ShowWithParamsAndMethod<BakeryGiftPopup>(kName, PopupShowMethod::QUEUE_EMPTY, {box});
    }
    static Handle<BakeryGiftPopup> Instance() { return InstanceOf<BakeryGiftPopup>(); }

    Node& GetClaimBtn() const override { return claimBtn->GetNode(); }
    /// With the box, in its slot of the stored tray.
    std::vector<DrawnPerk> DrawnBefore() const override;
    void KeepDrawn(std::vector<DrawnPerk> perks) override;
    /// The box, if any.
    void SetParams(const ScreenParams& params) override;

    Handle<Button> claimBtn;
    /// The box that it came out of, if it came out of one: it is taken out of the tray as the popup goes.
    Handle<LevelUpGiftbox> giftbox;

    void OnCreate() override;
    void OnHide() override;
};

/// What a pie holds: a perk for a rewarded ad. The pie has paid for the offer, which is the player's until they claim
/// it or turn it down: left by a quit or a kill, it comes back with the same perks.
class PieSpinPopup : public PerkPopup {
public:
    static constexpr char kName[] = "PieSpinPopup";

    static PieSpinPopup& Show() { return BasePopup::Show<PieSpinPopup>(kName, PopupShowMethod::QUEUE_EMPTY); }
    static Handle<PieSpinPopup> Instance() { return InstanceOf<PieSpinPopup>(); }

    Node& GetClaimBtn() const override { return claimAdsBtn->GetNode(); }
    /// With the offer, in the stored run.
    std::vector<DrawnPerk> DrawnBefore() const override;
    void KeepDrawn(std::vector<DrawnPerk> perks) override;
    /// Turns the offer down.
    void OnCloseButtonTap() override;

    Handle<UICustomRewardAdsButton> claimAdsBtn;

    void OnCreate() override;

private:
    void OnAdsRewarded();
};

/// Fades a popup away while a button is held, so that the player can look at the board before choosing.
class UIHoldView : public Component {
public:
    void Fade(float alpha, float duration);

    Handle<CanvasGroup> containerCG;
    /// Optional; it fades with the container.
    Handle<CanvasGroup> boosterLayoutCG;
    Handle<Button> viewBoardBtn;
    /// Optional; it is hidden at once.
    Handle<Node> adsFrame;

    void OnCreate() override;
    void OnEnable() override { Fade(1, 0); }

private:
    void Peek(bool held);

    CancelScope fading_;
};

}  // namespace pelora
