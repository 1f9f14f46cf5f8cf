/*
 * Draws what a card or colour item is worth when the item is enabled, and lets a value drawn
 * earlier be put back in its place. Both setters test the value before they change anything, so on
 * false the item keeps what it had.
 */
#include "screens/perks/reel_items.h"

#include "board/game_manager.h"
#include "board/state/user_board_save_data.h"
#include "definitions/records/base_data.h"
#include "foundation/helpers/list_ext.h"
#include "screens/perks/perk_levels.h"
#include "screens/watch_stat.h"

namespace pelora {
namespace {

struct CardRange {
    int least;
    int most;
};
// Indexed by `GiftTier()`, so it needs `kBestGiftTier` + 1 rows. Level 5 draws 1 to 5 cards, level
// 6 up to 10, and level 11 from 5 to 20.
constexpr std::array kCardsByTier{CardRange{1, 5}, CardRange{1, 10}, CardRange{5, 20}};

}  // namespace

void UIPerkItemCard::OnEnable() {
    FollowLevel(this, &UIPerkItemCard::DrawAmount);
}

void UIPerkItemCard::DrawAmount() {
    const auto [least, most] = kCardsByTier[GiftTier()];
    // The upper bound is passed one higher: for 1 to 10 cards the call is `Int(1, 11)`.
    SetCardAmount(Random::Ins().Int(least, most + 1));
}

bool UIPerkItemCard::SetCardAmount(int amount) {
    const auto [least, most] = kCardsByTier[GiftTier()];
    // The range is that of the present level: 3 cards drawn at level 10 are refused at level 11.
    if (amount < least || amount > most) return false;
    cardAmount_ = amount;
    cardAmountText->SetText(fmt::format("+{}", cardAmount_));
    return true;
}

ColorType UIPerkItemColor::GetRandomColorFromList(const std::vector<ColorType>& colors) {
    return ListExt::Random(colors);
}

const PotRemoveByColor* UIPerkItemColor::FindByColor(ColorType color) const {
    return FindBy(PotRemoveByColors, &PotRemoveByColor::SliceColorType, color);
}

void UIPerkItemColor::OnEnable() {
    std::vector<ColorType> colors = GameManager::Ins().ColorsOnBoard();
    if (colors.empty())
        colors = UserBoardSaveData::Ins().GetUnlockedColors(UserProperty::Level(), UserProperty::Score());
    sliceColor_ = GetRandomColorFromList(colors);
    // Without a picture for the colour the icon stays as it was, though the colour is still the
    // one drawn.
    if (const PotRemoveByColor* pot = FindByColor(sliceColor_)) IconImg->sprite = pot->PotSprite;
}

bool UIPerkItemColor::SetSliceColor(ColorType color) {
    const PotRemoveByColor* pot = FindByColor(color);
    if (!IsSliceColor(color) || !pot) return false;
    sliceColor_ = color;
    IconImg->sprite = pot->PotSprite;
    return true;
}

}  // namespace pelora
