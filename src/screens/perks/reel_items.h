#pragma once

#include <vector>

#include "board/rules/color_type.h"
#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace pelora {

/// A booster that a reel can offer.
struct DefaultItemStatRectTransform {
    UserStatId UserStat;
    Template ItemTransform;
    /// Also shown when the perk is offered without a reel.
    Sprite ItemSprite;
};

/// A booster that is on every reel.
struct ItemStatRectTransform : DefaultItemStatRectTransform {};

/// The collection cards of one colour, as a reel offers them.
struct CardStatRectTransform {
    pelora::ColorType ColorType;
    UserStatId UserStat;
    Template CardTransform;
};

struct PotRemoveByColor {
    ColorType SliceColorType;
    Sprite PotSprite;
};

/// On a reel's card item: draws how many cards it is worth, the more the higher the level.
class UIPerkItemCard : public Component {
public:
    int CardAmount() const { return cardAmount_; }
    /// Shows an amount drawn before, if it is one that this level draws.
    bool SetCardAmount(int amount);

    Handle<Label> cardAmountText;

    void OnEnable() override;

private:
    void DrawAmount();

    int cardAmount_ = 0;
};

/// On a reel's eraser and paint items: draws one of the colours on the board or, while that is empty, an unlocked one.
class UIPerkItemColor : public Component {
public:
    ColorType SliceColor() const { return sliceColor_; }
    /// Shows a colour drawn before, if it has a dish to show.
    bool SetSliceColor(ColorType color);

    static ColorType GetRandomColorFromList(const std::vector<ColorType>& colors);
    const PotRemoveByColor* FindByColor(ColorType color) const;

    Handle<Image> IconImg;
    std::vector<PotRemoveByColor> PotRemoveByColors;

    void OnEnable() override;

private:
    ColorType sliceColor_ = ColorType::None;
};

}  // namespace pelora
