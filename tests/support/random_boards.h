#pragma once

#include <array>
#include <random>

#include "board/rules/board_state.h"
#include "board/rules/random_below.h"

namespace pelora {

inline RandomBelow SeededRandom(unsigned seed) {
    return [engine = std::mt19937(seed)](int bound) mutable { return static_cast<int>(engine() % bound); };
}

/// A crowded, unsorted board, with gaps anywhere in its dishes and now and then a done or an empty one.
inline BoardState RandomBoard(const RandomBelow& random) {
    BoardState board;
    const int colorCount = 2 + random(5);
    for (const Cell cell : board.Shape().Cells()) {
        if (random(4) == 0) continue;
        const std::array colors{kSliceColors[random(colorCount)], kSliceColors[random(colorCount)]};
        const int fullness = 1 + random(DishSlots::kCount);
        DishSlots dish;
        for (int slot = 0; slot < DishSlots::kCount; ++slot) {
            if (random(DishSlots::kCount) < fullness) dish.Set(slot, colors[random(2)]);
        }
        board.Place(cell, dish);
    }
    return board;
}

/// Follows a transfer as a view would. False when that would make a slice out of nothing or cover one up.
inline bool Replay(BoardState& board, const SliceTransfer& slice) {
    DishSlots source = board.At(slice.from);
    if (!IsSliceColor(slice.color) || source.Take(slice.fromSlot) != slice.color) return false;
    board.Place(slice.from, source);

    DishSlots target = board.At(slice.to);
    if (target[slice.toSlot] != ColorType::None) return false;
    target.Set(slice.toSlot, slice.color);
    board.Place(slice.to, target);
    return true;
}

}  // namespace pelora
