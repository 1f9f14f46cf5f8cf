#include "board/rules/scoring.h"

#include <algorithm>

namespace pelora {
namespace {

constexpr int kPiePointsPerDish = 100;
constexpr int kDishesPerCard = 20;

}  // namespace

int DishPoints(int baseScore, int collectionLevel, int combo, bool doubled) {
    const int points = baseScore + (collectionLevel - 1) + std::max(combo - 1, 0);
    return doubled ? 2 * points : points;
}

int PiePoints(int level) {
    return level > 1 ? kPiePointsPerDish : 0;
}

std::optional<ColorType> DrawCard(const BoardState& board, const RandomBelow& random) {
    if (random(kDishesPerCard) != 0) return std::nullopt;
    const std::vector<ColorType> colors = board.ColorsOnBoard();
    if (colors.empty()) return std::nullopt;
    return colors.at(random(static_cast<int>(colors.size())));
}

int CarriedOver(int points, int target) {
    return std::max(points - target, 0);
}

bool CompletesMap(int level, int lastLevelOfMap) {
    return level + 1 >= lastLevelOfMap;
}

}  // namespace pelora
