#include "screens/gifts/pickups.h"

#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/currencies.h"
#include "board/state/user_board_save_data.h"
#include "screens/gifts/perk_popups.h"
#include "screens/perks/perk_levels.h"
#include "screens/run/use_booster_popup.h"
#include "screens/watch_stat.h"
#include "ui/theme/palette.h"

namespace pelora {
namespace {

constexpr int kPieCoins = 5;
constexpr int kFirstPieSpinLevel = 2;

}  // namespace

void LevelUpGiftbox::OnCreate() {
    giftboxAnimator->onFinished.Add(this, &LevelUpGiftbox::DisableSceneObject);
}

// The pool may have taken it back in the middle of an opening.
void LevelUpGiftbox::OnEnable() {
    SetOpening(false);
    FollowLevel(this, &LevelUpGiftbox::SetGiftboxSprite);
}

void LevelUpGiftbox::SetGiftboxSprite() {
    giftboxImage->sprite = giftboxSprites.at(GiftTier());
}

void LevelUpGiftbox::SetOpening(bool opening) {
    hasClicked_ = opening;
    giftboxImage->GetNode().SetActive(!opening);
    giftboxAnimator->GetNode().SetActive(opening);
}

void LevelUpGiftbox::OnClick(Vec2) {
    if (hasClicked_ || GameManager::Ins().IsMovingSlices()) return;
    SetOpening(true);
    PlaySfx(SFXDefine::kGiftOpen);
    UserBoardSaveData::Ins().ClearPlayerSlot(mapGridObject->x);
}

void LevelUpGiftbox::DisableSceneObject() {
    // A turn that ended during the opening has stored the box again.
    UserBoardSaveData::Ins().ClearPlayerSlot(mapGridObject->x);
    mapGridObject->ClearPlacedObject();
    ReturnToPool(GetNode());
    BakeryGiftPopup::Show();
}

void UIProgressPieAnim::OnUpdate() {
    if (UseBoosterPopup::Ins() || UserProperty::IsGameOver() == 1) PieDisable(false);
}

void UIProgressPieAnim::OnClick(Vec2) {
    Log::Info("Ambo - click");
    if (ActiveAndEnabled() && !GameManager::Ins().IsMovingSlices()) PieDisable(true);
}

void UIProgressPieAnim::PieDisable(bool haveReward) {
    const Vec2 position = GetNode().Position();
    randomMovement->StopRotate = true;
    ReturnToPool(GetNode());
    if (!haveReward) return;

    PooledEffect::Play(*GameManager::Ins().customObjPool->DishDestroyedFX, position, theme::kGold);
    Coin::AddValue(kPieCoins, true);
    PlaySfx(SFXDefine::kCoin);
    if (UserProperty::Level() >= kFirstPieSpinLevel) PieSpinPopup::Show();
}

}  // namespace pelora
