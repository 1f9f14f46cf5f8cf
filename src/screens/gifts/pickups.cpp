#include "screens/gifts/pickups.h"

#include "board/effects/object_pool.h"
#include "board/flow/level_progress.h"
#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/user_board_save_data.h"
#include "screens/gifts/perk_popups.h"
#include "screens/perks/perk_levels.h"
#include "screens/run/use_booster_popup.h"
#include "screens/watch_stat.h"
#include "ui/theme/palette.h"

namespace pelora {
void LevelUpGiftbox::OnCreate() {
    giftboxAnimator->onFinished.Add(this, &LevelUpGiftbox::DisableSceneObject);
}

// Out of its pool it is closed, even if the pool took it back in the middle of an opening. One that is still in its
// slot was only out of sight with the tray, and is as it was.
void LevelUpGiftbox::OnEnable() {
    SetStage(InItsSlot() ? stage_ : Stage::Closed);
    FollowLevel(this, &LevelUpGiftbox::SetGiftboxSprite);
}

void LevelUpGiftbox::SetGiftboxSprite() {
    giftboxImage->sprite = giftboxSprites.at(GiftTier());
}

void LevelUpGiftbox::SetStage(Stage stage) {
    stage_ = stage;
    giftboxImage->GetNode().SetActive(stage == Stage::Closed);
    giftboxAnimator->GetNode().SetActive(stage == Stage::Opening);
}

void LevelUpGiftbox::OnClick(Vec2) {
    if (stage_ != Stage::Closed || GameManager::Ins().IsMovingSlices()) return;
    SetStage(Stage::Opening);
    PlaySfx(SFXDefine::kGiftOpen);
}

void LevelUpGiftbox::DisableSceneObject() {
    SetStage(Stage::Opened);
    BakeryGiftPopup::Show(this);
}

std::optional<int> LevelUpGiftbox::Slot() const {
    return InItsSlot() ? std::optional(mapGridObject->x) : std::nullopt;
}

bool LevelUpGiftbox::InItsSlot() const {
    return mapGridObject && mapGridObject->GetLevelUpGiftbox() == this;
}

void LevelUpGiftbox::TakeOut() {
    if (!Opened() || !InItsSlot()) return;
    UserBoardSaveData::Ins().ClearPlayerSlot(mapGridObject->x);
    mapGridObject->ClearPlacedObject();
    ReturnToPool(GetNode());
}

// It only shows a full bar, which keeps its pie: the pie comes out again once the board can take its tap.
void UIProgressPieAnim::OnUpdate() {
    if (UseBoosterPopup::Ins() || UserProperty::IsGameOver() == 1) PieDisable(false);
}

void UIProgressPieAnim::OnClick(Vec2) {
    Log::Info("Ambo - click");
    if (ActiveAndEnabled() && !GameManager::Ins().IsMovingSlices()) PieDisable(true);
}

void UIProgressPieAnim::PieDisable(bool haveReward) {
    if (haveReward && !GameManager::Ins().progress->TakePie()) return;
    const Vec2 position = GetNode().Position();
    randomMovement->StopRotate = true;
    ReturnToPool(GetNode());
    if (!haveReward) return;

    PooledEffect::Play(*GameManager::Ins().customObjPool->DishDestroyedFX, position, theme::kGold);
    PlaySfx(SFXDefine::kCoin);
    if (UserBoardSaveData::Ins().pieOffer.owed) PieSpinPopup::Show();
}

}  // namespace pelora
