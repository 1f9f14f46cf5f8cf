#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/placement.h"

/// A player of middling skill, on the rules alone: it tries every place for every piece in the tray, and takes the one
/// that leaves the tidiest board. It looks no further than that, and uses no booster.
namespace pelora::Bot {

struct Piece {
    int slot;
    PlayerDishType type;
    std::vector<DishSlots> dishes;
};

struct Move {
    /// An index into the pieces that were offered.
    std::size_t piece;
    /// Of the piece's first dish.
    Cell cell;
};

/// None when no piece fits.
std::optional<Move> ChooseMove(const BoardState& board, std::span<const Piece> pieces);

/// Drops a piece, sorts and clears as the game does, and gives the number of donuts that each pass finished.
std::vector<int> Play(BoardState& board, const Piece& piece, Cell cell);

}  // namespace pelora::Bot
