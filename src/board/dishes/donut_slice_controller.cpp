/*
 * Keeps a slice's colour, look and dish together. A move between dishes changes the data at once,
 * and returns a tween that lets the picture catch up, using the turning and flying animations of
 * the two dishes.
 */
#include "board/dishes/donut_slice_controller.h"

#include "board/dishes/placed_dish_controller.h"
#include "board/sound_manager.h"
#include "board/state/user_collection_save_data.h"

namespace pelora {

void DonutSliceController::SetData(ColorType color, PlacedDishController& dish) {
    donutsData_ = DonutsConfig::Ins().GetDonutDataByColor(color);
    if (!donutsData_) throw ContentError(fmt::format("No donut is {}", ColorName(color)));
    sliceColor_ = color;
    placedDishController_ = dish;

    UserCollectionSaveData& collection = UserCollectionSaveData::Ins();
    ShowLevel(collection.LevelOf(*donutsData_));
    // SetData may run again on the same slice, and must not subscribe it twice.
    collection.OnSliceUpgrade.AddUnique(this, &DonutSliceController::OnSliceUpgrade);
}

void DonutSliceController::ShowLevel(int level) {
    const DonutUpgradeLevel* look = donutsData_->FindLevel(level);
    // A level without a picture of its own falls back on the donut's basic one.
    sliceSprite->sprite = look && look->UpgradeSliceSprite ? look->UpgradeSliceSprite : donutsData_->SliceSprite;
}

void DonutSliceController::OnSliceUpgrade(const CollectionData& collectionData) {
    if (collectionData.sliceID != donutsData_->id) return;
    ShowLevel(collectionData.currentLevel);
    Log::Info("Vesk-Petal Controller Upgrade Sprite");
    PlaySfx(SFXDefine::kDonutUpgrade);
}

Tween DonutSliceController::ChangeDish(PlacedDishController& target, float duration, float coefficientOfSpine,
                                       float delay) {
    PlacedDishController& source = *placedDishController_;
    // Removing comes first, so that a move within one dish can reuse the slot just freed.
    const int fromSlot = source.RemoveSlice(*this);
    const int toSlot = target.AddSliceData(*this);
    placedDishController_ = target;

    // With a duration of 0.5 and a share of 0.4, the dishes turn for 0.2 s and the slice flies for
    // 0.3 s.
    const float turning = duration * coefficientOfSpine;
    const Sequence move(*this);
    // A dish has no direction to itself, so it does not turn, though the flight still starts after
    // the turning time.
    if (&source != &target) {
        move.Insert(delay, source.DoRotation(fromSlot, target.GetNode().Position(), turning))
            .Insert(delay, target.DoRotation(toSlot, source.GetNode().Position(), turning));
    }
    return move.Insert(delay + turning, target.AddSliceAnimation(toSlot, *this, duration - turning));
}

}  // namespace pelora
