#pragma once

#include <span>
#include <vector>

#include "board/rules/board_state.h"

namespace pelora {

/// The shape of a tray piece: one dish, two side by side, or one above the other.
enum class PlayerDishType { Single = 0, Horizontal = 1, Vertical = 2 };

constexpr int DishCount(PlayerDishType type) {
    return type == PlayerDishType::Single ? 1 : 2;
}

/// The cells that a piece covers when its first dish, the left or the upper one, is on `first`. In dish order.
std::vector<Cell> PieceCells(PlayerDishType type, Cell first);

/// Whether a piece whose dishes are over these cells may be put down: all are free, and a pair's are neighbours.
bool CanDrop(const BoardState& board, std::span<const Cell> cells);

/// Whether there is any place for a piece of this shape.
bool HasSpaceFor(const BoardState& board, PlayerDishType type);

/// The run ends when the board is full, or when no piece left in the tray fits anywhere. A gift box is not a piece,
/// and an empty tray waits for its next pieces.
bool IsOutOfSpace(const BoardState& board, std::span<const PlayerDishType> trayPieces);

}  // namespace pelora
