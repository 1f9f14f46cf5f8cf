#pragma once

#include <array>

#include "board/dishes/donut_slice_controller.h"
#include "board/grid/map.h"
#include "engine/core/template.h"
#include "engine/input/collider.h"

namespace pelora {

/// A plate with a ring of six slots for slices: part of a tray piece at first, and then on a cell of the board.
/// Its slots change at once, and the pictures follow. Questions about its contents go to `Slots`.
class PlacedDishController : public Component, public ICustomDragHandler {
public:
    /// The part that turns, with the slices and the points at which they rest.
    Handle<Node> rootRotation;
    std::array<Handle<Node>, DishSlots::kCount> donutSlicePlacePoint;
    Template DonutSliceControllerPrefab;
    Handle<SpriteRenderer> plateSprite;
    /// The napkin under a single dish in the tray.
    Handle<SpriteRenderer> dishSprite;
    /// Glows under a finished donut.
    Handle<SpriteRenderer> shadowSprite;
    Handle<Collider> boxCollider;
    /// The board cell that it was last put on.
    MapGridObject* mapGridObject = nullptr;

    DishSlots Slots() const;
    DonutSliceController& SliceAt(int slot) const { return *sliceControllers_.at(slot); }
    bool IsDone() const { return Slots().IsDone(); }
    bool IsEmpty() const { return Slots().IsEmpty(); }

    /// Replaces all slices by new ones, which spring out from the middle.
    void SetData(const DishSlots& slots);
    /// Gives every slice the colour, unless the dish is done or empty.
    void AutoPaintPetalsWithColor(ColorType colorToPaint);
    /// Makes a whole donut of its most common colour, unless it is done or empty, and says whether it did.
    bool AutoCompleteDish();

    /// Both give the slot.
    int AddSliceData(DonutSliceController& slice);
    int RemoveSlice(const DonutSliceController& slice);

    void RemoveAllSlices();

    /// Empties its cell, if it is still on it.
    void LeaveCell();
    void DestroySelf(float delayTime);

    /// Draws it over the other dishes, or among them again.
    void SetRaised(bool raised);
    /// Both fade the napkin.
    void DoHideDish() const { FadeNapkin(0); }
    void DoShowDish() const { FadeNapkin(1); }
    /// Lights the glow of a finished donut.
    void AddNewShadowByColor(ColorType color) const;

    /// Turns the slices until a slot faces a point of the world.
    Tween DoRotation(int slot, Vec2 towards, float duration) const;
    /// Flies a slice from wherever it is into a slot.
    Tween AddSliceAnimation(int slot, DonutSliceController& slice, float duration);
    /// The ends of a dish. Each destroys it in the frame in which the animation completes.
    Tween DoneDish();
    Tween ClearDish(float delay = 0);

    void OnClick(Vec2 position) override;

private:
    void FadeNapkin(float alpha) const;
    void Burst(ColorType color);

    std::array<Handle<DonutSliceController>, DishSlots::kCount> sliceControllers_;
};

}  // namespace pelora
