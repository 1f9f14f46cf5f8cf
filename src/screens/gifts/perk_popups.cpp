#include "screens/gifts/perk_popups.h"

#include "board/board_screens.h"
#include "board/effects/collect_card_animation.h"
#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/user_board_save_data.h"
#include "engine/graphics/visual_tweens.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr float kCardFlightSeconds = 0.5f;
constexpr float kPeekFadeSeconds = 0.5f;

}  // namespace

void PerkPopup::HandleSelectedPerk(UserStatId stat, int amountCard, ColorType color) {
    using namespace GiftBoosterActionMapper;
    if (CheckIfByColorBoosterIsSelected(stat)) return HandleByColorBoosterAction(stat, color);
    if (!CheckIfCardBoosterIsSelected(stat)) return HandleUseBoosterAction(stat, true);

    HandleCardBoosterAction(stat, amountCard);
    if (CollectCardAnimation* flight = BoardScreens::Ins().CollectCardAnim()) {
        flight->SetStatCardIcon(stat);
        flight->FlyToTarget(kCardFlightSeconds);
    }
}

void PerkPopup::OnCloseBtnClick() {
    Hide();
    doReward_ = false;
}

void PerkPopup::OnClaimBtnClick() {
    Hide();
    doReward_ = true;
    PlaySfx(SFXDefine::kRewardClaim);
}

void PerkPopup::OnHide() {
    Popup::OnHide();
    if (doReward_) GrantSelectedPerk();
}

void PerkPopup::GrantSelectedPerk() {
    const UIPerkItem* perk = perkTable->GetSelectedPerk();
    if (!perk || std::exchange(granted_, true)) return;
    HandleSelectedPerk(perk->userStatId, perk->CardAmount, perk->ItemByColor);
}

void BakeryGiftPopup::OnCreate() {
    PerkPopup::OnCreate();
    ClaimInstance(*this);
    claimBtn->onClick.Add(this, &PerkPopup::OnClaimBtnClick);
}

// The tray comes first, so that a perk which acts on it finds something there. The box's removal, the new tray and
// the perk that the gift gives are kept in one write: a kill before it keeps the box, to be opened again, and none
// after it can keep the box beside its perk, or the tray that replaced it without the perk.
void BakeryGiftPopup::OnHide() {
    const SaveTogether together;
    if (giftbox) giftbox->TakeOut();
    GameManager::Ins().IsLevelUp = false;
    GameManager::Ins().CheckSpawnNewPlayerDishes();
    PerkPopup::OnHide();
}

void BakeryGiftPopup::SetParams(const ScreenParams& params) {
    if (!params.empty()) giftbox = std::any_cast<Handle<LevelUpGiftbox>>(params.front());
}

std::vector<DrawnPerk> BakeryGiftPopup::DrawnBefore() const {
    const std::optional<int> slot = giftbox ? giftbox->Slot() : std::nullopt;
    return slot ? UserBoardSaveData::Ins().playerMap.at(*slot).perks : std::vector<DrawnPerk>{};
}

void BakeryGiftPopup::KeepDrawn(std::vector<DrawnPerk> perks) {
    if (const std::optional<int> slot = giftbox ? giftbox->Slot() : std::nullopt)
        UserBoardSaveData::Ins().KeepGiftPerks(*slot, std::move(perks));
}

void PieSpinPopup::OnCreate() {
    PerkPopup::OnCreate();
    ClaimInstance(*this);
    claimAdsBtn->onAdsRewarded.Add(this, &PieSpinPopup::OnAdsRewarded);
}

// What the ad paid for is granted in the write of its reward, and not when the popup has gone: a kill in between
// would lose a perk that the player has been shown.
void PieSpinPopup::OnAdsRewarded() {
    OnClaimBtnClick();
    GrantSelectedPerk();
    UserBoardSaveData::Ins().OwePieOffer(false);
}

void PieSpinPopup::OnCloseButtonTap() {
    UserBoardSaveData::Ins().OwePieOffer(false);
    PerkPopup::OnCloseButtonTap();
}

std::vector<DrawnPerk> PieSpinPopup::DrawnBefore() const {
    return UserBoardSaveData::Ins().pieOffer.perks;
}

void PieSpinPopup::KeepDrawn(std::vector<DrawnPerk> perks) {
    UserBoardSaveData::Ins().KeepPieOfferPerks(std::move(perks));
}

void UIHoldView::OnCreate() {
    viewBoardBtn->onPointerDown.Add(*this, [this] { Peek(true); });
    viewBoardBtn->onPointerUp.Add(*this, [this] { Peek(false); });
}

void UIHoldView::Peek(bool held) {
    Fade(held ? 0 : 1, kPeekFadeSeconds);
    ShowPart(adsFrame, !held);
}

void UIHoldView::Fade(float alpha, float duration) {
    fading_.Cancel();
    for (const Handle<CanvasGroup>& group : {containerCG, boosterLayoutCG}) {
        if (!group) continue;
        const Tween fade = TweenFade(*group, alpha, duration).OwnedBy(fading_);
        if (duration == 0) fade.Complete();
    }
}

}  // namespace pelora
