#pragma once

#include <functional>
#include <vector>

#include "definitions/records/ids.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "screens/popup.h"

namespace pelora {

class UICustomProgressFillbar;
class UICustomRewardAdsButton;

/// Opens when no tray piece fits. The player revives, uses a booster, or gives up after being shown what would be lost.
/// However it is closed without a rescue, the run is over.
class OutOfSpacePopup : public Popup {
public:
    static constexpr char kName[] = "OutOfSpacePopup";

    /// Gives the popup that is open, if there is one.
    static OutOfSpacePopup& Show();
    /// Whether the player gets ads unasked.
    static bool AdsAvailable();

    /// Runs `startBooster`. If the board takes the booster up, the popups close and the run goes on; if it refuses,
    /// nothing changes, for the board would be left without a move.
    void Rescue(const std::function<void()>& startBooster);

    void OnReviveBtnClick();
    /// The same for free, after an ad.
    void OnAdsReviveBtnClick();
    /// One step towards giving up.
    void OnCloseBtnClick();

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    /// The pictures that follow each other. The two groups start transparent.
    Handle<Node> dishPattern;
    Handle<CanvasGroup> areYouSure;
    Handle<CanvasGroup> progressLoss;
    Handle<Node> giftProgress;
    Handle<UICustomProgressFillbar> customFillBar;

    Handle<Button> closeBtn;
    Handle<Button> reviveBtn;
    Handle<UICustomRewardAdsButton> reviveBtnAds;
    /// Optional; shown while the player can buy that package.
    Handle<Node> specialOfferNode;
    int specialOfferPackId = kNoId;

private:
    enum class Stage { Offer, ProgressLoss, GiftLoss };

    void WarnOfProgressLoss();
    void WarnOfGiftLoss();

    Stage currentStage_ = Stage::Offer;
    bool rescued_ = false;
    Tween warning_;
};

/// A booster on that popup: one that was chosen for this run, and of which the player has some left.
class UIOutOfSpaceBooster : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    UserStatId stat;
    Handle<Label> statAmountText;
    Handle<Button> button;

private:
    void SetActiveGO() const;
    void SetText() const;
    void HandleSelectedBooster() const;
};

/// Greys out the level-up gifts other than the one that the player gets now: the first of its covers lies on the
/// lowest gift, the last on the middle one. With the best gift, all show in colour.
class UIOutOfSpaceGiftGrayscale : public Component {
public:
    void OnEnable() override;

    std::vector<Handle<Node>> grayscaleObjects;

private:
    void SetActiveGrayscale() const;
};

}  // namespace pelora
