/*
 * Deals random pieces and dishes for the tray and decides which colours a level and score open up.
 * All chance comes through the RandomBelow argument, so the number and order of its calls settle
 * what is dealt. The two unlock functions append to the caller's list and do nothing on a repeated
 * call, while EarnedColors only computes a list.
 */
#include "board/rules/dealing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelora {
namespace {

constexpr int kMiddleSlot = 1;
constexpr int kPairsLevel = 2;
constexpr int kAllColorsLevel = 2;
constexpr int kRichDishesLevel = 5;
constexpr int kFiveColorsScore = 100;

bool Has(std::span<const ColorType> colors, ColorType color) {
    return std::ranges::find(colors, color) != colors.end();
}

bool PinkAndMintAreDue(std::span<const ColorType> unlocked, int level, int score) {
    // Either colour in the list is enough to stop both from being added.
    return level == 1 && score >= kFiveColorsScore && !Has(unlocked, ColorType::Pink) &&
           !Has(unlocked, ColorType::Mint);
}

void Shuffle(std::span<ColorType> colors, const RandomBelow& random) {
    const int count = static_cast<int>(colors.size());
    // Each step draws from the colours not yet placed; the last needs no draw, so a single colour
    // uses no chance.
    for (int i = 0; i + 1 < count; ++i) std::swap(colors[i], colors[i + random(count - i)]);
}

}  // namespace

PlayerDishType RandomPieceType(int level, int traySlot, const RandomBelow& random) {
    if (level < kPairsLevel || traySlot != kMiddleSlot) return PlayerDishType::Single;
    constexpr std::array kTypes{PlayerDishType::Single, PlayerDishType::Vertical, PlayerDishType::Horizontal};
    return kTypes.at(random(static_cast<int>(kTypes.size())));
}

DishSlots RandomDish(int level, std::span<ColorType> unlocked, const RandomBelow& random) {
    const bool isRich = level >= kRichDishesLevel;
    const int sliceCount = 1 + random(isRich ? 4 : 3);

    std::vector<ColorType> drawn(isRich ? 3 : 2);
    for (ColorType& color : drawn) {
        Shuffle(unlocked, random);
        color = unlocked.front();
    }
    // Sorting makes the layout depend on which colours came up, not on the order they were drawn
    // in.
    std::ranges::sort(drawn);

    DishSlots dish;
    // The colours take turns: three slices of pink and brown are added as pink, brown, pink, and
    // land as "PB---P". At most four slices go into six slots, so Add always finds a gap.
    for (int i = 0; i < sliceCount; ++i) dish.Add(drawn[i % drawn.size()]);
    return dish;
}

std::vector<ColorType> EarnedColors(int level, int score, std::span<const ColorType> unlocked) {
    if (level >= kAllColorsLevel) return {kSliceColors.begin(), kSliceColors.end()};
    if (level < 1) return {};
    std::vector colors{ColorType::Yellow, ColorType::Brown, ColorType::Green};
    if (PinkAndMintAreDue(unlocked, level, score)) colors.insert(colors.end(), {ColorType::Mint, ColorType::Pink});
    return colors;
}

bool UnlockColorsForScore(std::vector<ColorType>& unlocked, int level, int score) {
    if (!PinkAndMintAreDue(unlocked, level, score)) return false;
    unlocked.insert(unlocked.end(), {ColorType::Pink, ColorType::Mint});
    return true;
}

bool UnlockColorsForLevel(std::vector<ColorType>& unlocked, int level) {
    if (level < kAllColorsLevel || Has(unlocked, ColorType::Purple)) return false;
    unlocked.push_back(ColorType::Purple);
    return true;
}

}  // namespace pelora
