/*
 * Computes points, bar progress and card drops as plain functions that keep no state. Sums that
 * might pass the range of an int are made in 64 bits and then clamped by Saturated.
 */
#include "board/rules/scoring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pelora {
namespace {

constexpr int kPiePointsPerDish = 100;
constexpr int kDishesPerCard = 20;

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int DishPoints(int baseScore, int collectionLevel, int combo, bool doubled) {
    // Base 10, collection level 3 and combo 4 give 10 + 2 + 3 = 15, or 30 when doubled.
    const std::int64_t points = std::int64_t{baseScore} + (collectionLevel - 1) + std::max(combo - 1, 0);
    return Saturated(doubled ? 2 * points : points);
}

int SaturatedSum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

int PiePoints(int level) {
    return level > 1 ? kPiePointsPerDish : 0;
}

std::optional<ColorType> DrawCard(const BoardState& board, const RandomBelow& random) {
    if (random(kDishesPerCard) != 0) return std::nullopt;
    const std::vector<ColorType> colors = board.ColorsOnBoard();
    if (colors.empty()) return std::nullopt;
    // The colours are distinct, so each is equally likely however many slices it has.
    return colors.at(random(static_cast<int>(colors.size())));
}

int PieUps(int pie, int maxPie) {
    // 250 of 100 gives 2; the test on maxPie also prevents a division by zero.
    return maxPie > 0 && pie > 0 ? pie / maxPie : 0;
}

int CarriedOver(int points, int target) {
    return std::max(points - target, 0);
}

bool CompletesMap(int level, int lastLevelOfMap) {
    return level + 1 >= lastLevelOfMap;
}

}  // namespace pelora
