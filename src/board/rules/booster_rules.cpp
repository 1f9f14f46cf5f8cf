/*
 * Turns a picked cell, a column or a colour into the cells that a booster acts on, and works out
 * new colours and places for slices. The lists take their order from GridShape, and WithDish drops
 * cells without a dish but keeps that order. SortColumn alone changes the board it is given, after
 * PinwheelDishes, GroupByColor and HasRoomToPour have prepared the move.
 */
#include "board/rules/booster_rules.h"

#include <algorithm>
#include <deque>

namespace pelora {
namespace {

constexpr int kSpoonPicks = 3;

struct SlicePlace {
    Cell cell;
    int slot;
};
using ColorGroup = std::deque<SlicePlace>;

/// The slices of the dishes, one group a colour, all in order of first appearance.
std::vector<ColorGroup> GroupByColor(const BoardState& board, const std::vector<Cell>& dishes) {
    // The groups note places, not slices, so they describe the board as it stands at this moment.
    std::vector<ColorGroup> groups;
    for (const ColorType color : board.ColorsOn(dishes)) {
        ColorGroup& group = groups.emplace_back();
        for (const Cell cell : dishes) {
            for (const int slot : board.At(cell).SlotsOf(color)) group.push_back({cell, slot});
        }
    }
    return groups;
}

/// A cautious guess: it counts only the slots that are empty now, not those that pouring would free.
bool HasRoomToPour(const BoardState& board, const std::vector<Cell>& dishes, const std::vector<ColorGroup>& groups) {
    auto dish = dishes.begin();
    for (const ColorGroup& group : groups) {
        // With gaps of 2 and 3 in the first two dishes, a group of 4 leaves 2 after the first, and
        // these fit the second. The next colour is then counted from that second dish on.
        auto unplaced = std::ssize(group);
        while (unplaced > board.At(*dish).GetAmountEmptySlot()) {
            unplaced -= board.At(*dish).GetAmountEmptySlot();
            if (++dish == dishes.end()) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Cell> HammerCells(GridShape shape, Cell picked) {
    std::vector<Cell> cells = shape.Neighbors8(picked);
    cells.push_back(picked);
    return cells;
}

std::vector<Cell> OvenDishes(const BoardState& board, Cell picked) {
    std::vector<Cell> cells = board.Shape().Neighbors4(picked);
    cells.push_back(picked);
    return board.WithDish(cells);
}

std::vector<Cell> GoldenShovelDishes(const BoardState& board, Cell picked) {
    return board.WithDish(board.Shape().Column(picked.x));
}

std::vector<Cell> ScissorsDishes(const BoardState& board, Cell picked) {
    std::vector<Cell> cells = board.Shape().Row(picked.y);
    for (const Cell cell : board.Shape().Column(picked.x)) {
        // The row already has the picked cell, and a second copy would list its dish twice.
        if (cell != picked) cells.push_back(cell);
    }
    return board.WithDish(cells);
}

std::vector<Cell> EraserDishes(const BoardState& board, ColorType color) {
    // Without this check `None` would match every dish that has a gap.
    if (!IsSliceColor(color)) return {};
    std::vector<Cell> cells = board.DishCells();
    std::erase_if(cells, [&](Cell cell) { return !board.At(cell).Holds(color); });
    return cells;
}

int SpoonPickCount(const BoardState& board) {
    return std::min(kSpoonPicks, static_cast<int>(board.DishCells().size()));
}

std::vector<Cell> BrushDestinations(std::vector<Cell> cells, const RandomBelow& random) {
    std::vector<Cell> destinations;
    while (!cells.empty()) {
        // Drawing without replacement gives each cell out exactly once, so no two dishes share a
        // destination.
        const auto drawn = cells.begin() + random(static_cast<int>(cells.size()));
        destinations.push_back(*drawn);
        cells.erase(drawn);
    }
    return destinations;
}

std::optional<DishSlots> Painted(const DishSlots& dish, ColorType color) {
    if (!dish.IsInPlay() || !IsSliceColor(color)) return std::nullopt;
    DishSlots painted;
    // Gaps stay gaps: "PB-G--" in yellow becomes "YY-Y--".
    for (const int slot : dish.GetListAndIndex().slots) painted.Set(slot, color);
    return painted;
}

std::optional<ColorType> MostCommonColor(std::span<const DishSlots> dishes) {
    const std::vector<ColorCount> counts = CountColors(dishes);
    if (counts.empty()) return std::nullopt;
    // The first of equal maxima wins, which is the tie rule: "BBPP--" gives brown.
    return std::ranges::max_element(counts, {}, &ColorCount::count)->color;
}

std::optional<ColorType> AutoCompleteColor(const DishSlots& dish) {
    if (!dish.IsInPlay()) return std::nullopt;
    return MostCommonColor({&dish, 1});
}

std::vector<Cell> PinwheelDishes(const BoardState& board, int column) {
    std::vector<Cell> cells = board.WithDish(board.Shape().Column(column));
    std::ranges::reverse(cells);
    return cells;
}

std::optional<std::vector<SliceTransfer>> SortColumn(BoardState& board, int column) {
    const std::vector<Cell> dishes = PinwheelDishes(board, column);
    std::vector<ColorGroup> groups = GroupByColor(board, dishes);
    if (!HasRoomToPour(board, dishes, groups)) return std::nullopt;

    // The noted places hold good during the pour: slices never shift, and an arriving one takes an
    // empty slot, so it cannot cover one that still waits.
    std::vector<SliceTransfer> transfers;
    auto dish = dishes.begin();
    for (ColorGroup& group : groups) {
        // The step to the next dish also happens when a group runs out, so colours do not share a
        // target. With one pink and one brown in each of two dishes, the pinks go to the upper and
        // the browns to the lower, in four transfers.
        for (; !group.empty() && dish != dishes.end(); ++dish) {
            for (; !group.empty() && !board.At(*dish).IsFull(); group.pop_front()) {
                transfers.push_back(board.MoveSlice(group.front().cell, group.front().slot, *dish));
            }
        }
    }
    return transfers;
}

std::optional<Cell> FirstPartlyFilledDish(const BoardState& board) {
    for (const Cell cell : board.DishCells()) {
        // A full dish of mixed colours is passed over, although IsInPlay holds for it.
        if (!board.At(cell).IsEmpty() && !board.At(cell).IsFull()) return cell;
    }
    return std::nullopt;
}

}  // namespace pelora
