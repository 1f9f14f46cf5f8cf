#pragma once

#include "board/rules/color_type.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pelora {

class PlacedDishController;
struct CollectionData;
struct DonutsData;

/// One slice of a donut, shown at the player's collection level. It is in exactly one slot of one dish at all times,
/// even while its picture is still on the way there.
class DonutSliceController : public Component {
public:
    Handle<SpriteRenderer> sliceSprite;

    ColorType SliceColor() const { return sliceColor_; }

    void SetData(ColorType color, PlacedDishController& dish);

    /// Changes dish at once. In the animation, which lasts `delay + duration`, the two dishes spend the share
    /// `coefficientOfSpine` of the duration turning to face each other, and the slice flies for the rest.
    Tween ChangeDish(PlacedDishController& target, float duration, float coefficientOfSpine, float delay);

private:
    void ShowLevel(int level);
    void OnSliceUpgrade(const CollectionData& collectionData);

    ColorType sliceColor_ = ColorType::None;
    Handle<PlacedDishController> placedDishController_;
    const DonutsData* donutsData_ = nullptr;
};

}  // namespace pelora
