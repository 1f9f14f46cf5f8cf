/*
 * Holds the slices of one dish and animates everything that happens to it: filling, receiving a
 * slice, being completed and being cleared. The array of slice handles is the one record of its
 * contents, and the colours that the rules work on are read from it afresh each time. Data changes
 * take effect at once, while the returned tweens only show them. Leaving the cell is a separate
 * step, which the completing and clearing animations do not take themselves.
 */
#include "board/dishes/placed_dish_controller.h"

#include "board/board_look.h"
#include "board/boosters/booster_controller.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/rules/booster_rules.h"
#include "board/sound_manager.h"
#include "board/state/game_configs.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kNapkinSeconds = 0.3f;
constexpr float kDoneSeconds = 0.7f * 4 / 6;
constexpr float kDoneScale = 1.2f;
constexpr float kClearTurnSeconds = 0.5f;
constexpr float kClearShrinkSeconds = 0.15f;
/// How much larger a slice looks, and how much higher, at the top of its flight.
constexpr float kHopSwell = 0.4f;
constexpr float kHopHeight = 0.35f;

// Overshoots, dips and settles. A slice that grows from 0.4 to 1 is at 0.4 + 0.6 * 1.12 = 1.072 a
// fifth of the way through.
Curve Spring() {
    return {{0, 0}, {0.2f, 1.12f}, {0.38f, 0.97f}, {0.55f, 1}, {1, 1}};
}

}  // namespace

DishSlots PlacedDishController::Slots() const {
    DishSlots slots;
    for (int slot = 0; slot < DishSlots::kCount; ++slot) {
        if (const auto& slice = sliceControllers_[slot]) slots.Set(slot, slice->SliceColor());
    }
    return slots;
}

void PlacedDishController::RemoveAllSlices() {
    for (auto& slot : sliceControllers_) {
        // The handle is emptied before the slice is destroyed, so the dish does not count a slice
        // that is on its way out.
        if (const auto slice = std::exchange(slot, nullptr)) slice->GetNode().Destroy();
    }
}

void PlacedDishController::SetData(const DishSlots& slots) {
    // Without this, refilling a dish would leave the old slices on screen with nothing pointing at
    // them.
    RemoveAllSlices();
    for (int slot = 0; slot < DishSlots::kCount; ++slot) {
        if (slots[slot] == ColorType::None) continue;

        Node& node = Instantiate(DonutSliceControllerPrefab, *rootRotation);
        auto& slice = node.Require<DonutSliceController>();
        slice.SetData(slots[slot], *this);
        sliceControllers_[slot] = slice;

        const Node& place = *donutSlicePlacePoint[slot];
        // The slice takes its slot's angle at once but starts at the centre of the dish, and
        // springs outwards from there.
        node.SetLocalRotation(place.LocalRotation());
        node.SetLocalScale(0.4f);
        TweenMove(node, place.LocalPosition(), kFillSeconds, Space::Local).SetEase(Spring());
        TweenScale(node, 1, kFillSeconds).SetEase(Spring());
    }
}

void PlacedDishController::AutoPaintPetalsWithColor(ColorType colorToPaint) {
    // The whole dish is rebuilt, so slices that keep their colour spring in again as well. If
    // there is nothing to paint, the dish stays untouched.
    if (const auto painted = Painted(Slots(), colorToPaint)) SetData(*painted);
}

bool PlacedDishController::AutoCompleteDish() {
    const std::optional<ColorType> color = AutoCompleteColor(Slots());
    if (color) SetData(DishSlots::Whole(*color));
    return color.has_value();
}

int PlacedDishController::AddSliceData(DonutSliceController& slice) {
    // The slot is chosen on a temporary copy of the colours; storing the handle below is what
    // really adds the slice.
    const int slot = Slots().Add(slice.SliceColor());
    sliceControllers_[slot] = slice;
    return slot;
}

int PlacedDishController::RemoveSlice(const DonutSliceController& slice) {
    const auto held = std::ranges::find(sliceControllers_, &slice, &Handle<DonutSliceController>::Get);
    const int slot = static_cast<int>(held - sliceControllers_.begin());
    // If the slice is not in this dish, the search ends one past the last slot and at() throws.
    // The slice's node is left alone, so it can still fly to another dish.
    sliceControllers_.at(slot) = nullptr;
    return slot;
}

void PlacedDishController::LeaveCell() {
    // The cell may hold another dish by now, which must not be cleared away with this one.
    if (mapGridObject && mapGridObject->GetPlacedDishController() == this) mapGridObject->ClearPlacedObject();
    boxCollider->SetEnabled(false);
}

void PlacedDishController::DestroySelf(float delayTime) {
    // The cell is free at once, even when the picture stays for `delayTime`.
    LeaveCell();
    GetNode().DestroyAfter(delayTime);
}

void PlacedDishController::SetRaised(bool raised) {
    const int lift = raised ? DrawOrder::kRaised : 0;
    plateSprite->sortingOrder = DrawOrder::kPlate + lift;
    shadowSprite->sortingOrder = DrawOrder::kGlow + lift;
    for (const auto& slice : sliceControllers_) {
        if (slice) slice->sliceSprite->sortingOrder = DrawOrder::kSlice + lift;
    }
}

void PlacedDishController::FadeNapkin(float alpha) const {
    // A fade still running the other way would otherwise fight with the new one.
    KillTweens(*dishSprite);
    TweenFade(*dishSprite, alpha, kNapkinSeconds);
}

void PlacedDishController::AddNewShadowByColor(ColorType color) const {
    if (const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(color))
        shadowSprite->sprite = donut->ShadowSprite;
}

Tween PlacedDishController::DoRotation(int slot, Vec2 towards, float duration) const {
    const Vec2 way = towards - GetNode().Position();
    // The slot's local position does not change as the root turns, so the result is an absolute
    // angle for the root. For a target straight to the right (0 degrees) and a slot at 90, the
    // root goes to -90, which brings the slot round to 0.
    const Vec2 slotWay = donutSlicePlacePoint[slot]->LocalPosition();
    const float angle = Degrees(std::atan2(way.y, way.x) - std::atan2(slotWay.y, slotWay.x));
    return TweenRotate(*rootRotation, angle, duration).SetEase(Ease::InOutCubic);
}

// The flight is worked out in the world, because the dish may be turning for the next slice already.
Tween PlacedDishController::AddSliceAnimation(int slot, DonutSliceController& slice, float duration) {
    Node& node = slice.GetNode();
    const Node& place = *donutSlicePlacePoint[slot];
    const auto takeOff = [this, &slice, &node, &place]() -> TweenStep {
        // The slice may still be springing in from SetData, and those tweens would move and scale
        // it during the flight.
        KillTweens(node);
        node.SetParent(rootRotation.Get());
        PlaySfx(SFXDefine::kSwish);
        const Vec2 from = node.Position();
        const float angle = node.Rotation();
        const float sweep = DeltaAngle(angle, place.Rotation());
        return [=, &slice, &node, &place](float t) {
            const float hop = std::sin(t * kPi);
            // The slot may turn during the flight, so the way first chosen is kept and only
            // corrected. From 0 to a slot at 170 the sweep is 170; if the slot moves on to 190,
            // the turn becomes 170 + 20 = 190. Measuring afresh from 0 would give -170 and flip
            // the slice round.
            const float turn = sweep + DeltaAngle(angle + sweep, place.Rotation());
            // The slot's position is read again at each step, so the slice lands on it even if the
            // dish has turned meanwhile. The hop is 0 at both ends and highest halfway, where the
            // scale below reaches 1.4.
            node.SetPosition(Lerp(from, place.Position(), t) + Vec2{0, kHopHeight * hop});
            node.SetRotation(angle + turn * t);
            node.SetLocalScale(1 + kHopSwell * hop);
            slice.sliceSprite->sortingOrder = t < 1 ? DrawOrder::kFlyingSlice : DrawOrder::kSlice;
        };
    };
    return MakeTween(slice, duration, takeOff).SetEase(Ease::InOutSine).OwnedBy(*this).OnComplete([this] {
        KillTweens(*rootRotation);
        rootRotation->SetLocalScale(1.07f);
        TweenScale(*rootRotation, 1, 0.15f);
    });
}

Tween PlacedDishController::DoneDish() {
    // Slot 0 speaks for the whole dish, so this expects a dish of one colour. The colour is kept
    // for the burst at the end.
    const ColorType color = Slots()[0];
    AddNewShadowByColor(color);
    SetRaised(true);
    const auto shine = [this](float amount) {
        for (const auto& slice : sliceControllers_) {
            if (slice) slice->sliceSprite->flashAmount = amount;
        }
    };
    return Sequence(*this)
        .AppendCallback([] { PlaySfx(SFXDefine::kDonutDone); })
        .Append(TweenRotate(*rootRotation, 180, kDoneSeconds, Turn::By).SetEase(Ease::InOutQuad))
        .Join(TweenScale(GetNode(), kDoneScale, kDoneSeconds).SetEase(Ease::OutBack))
        .Join(TweenValue(*this, 0.0f, 0.7f, kDoneSeconds, shine).SetEase(Ease::InCubic))
        .AppendCallback([this, color] { Burst(color); });
}

void PlacedDishController::Burst(ColorType color) {
    GameManager& game = GameManager::Ins();
    PooledEffect::Play(*game.customObjPool->DishDestroyedFX, GetNode().Position(), GlazeColor(color));
    // The effect needs the position, so it comes first. After this line only the local `game` is
    // used, and nothing of the dish.
    GetNode().Destroy();
    game.InitWarning();
}

Tween PlacedDishController::ClearDish(float delay) {
    // Takes `delay` + 0.5 + 0.15 s, and then destroys the node: with a delay of 0.2, that is at
    // 0.85 s.
    Node& node = GetNode();
    return Sequence(*this)
        .AppendInterval(delay)
        .Append(TweenRotate(node, -180, kClearTurnSeconds, Turn::Whole).SetEase(Ease::InQuad))
        .Join(TweenScale(node, 0.78f, kClearTurnSeconds))
        .Append(TweenScale(node, 0, kClearShrinkSeconds).SetEase(Ease::InBack))
        .AppendCallback([&node] { node.Destroy(); });
}

void PlacedDishController::OnClick(Vec2) {
    // A dish that is not the one on its cell, such as one in a tray piece or one that has left,
    // ignores the click.
    if (mapGridObject && mapGridObject->GetPlacedDishController() == this) {
        GameManager::Ins().boosters->PickDish(*mapGridObject);
    }
}

}  // namespace pelora
