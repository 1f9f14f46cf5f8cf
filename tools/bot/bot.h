#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/placement.h"

/// A player of middling skill, on the rules alone: it tries every place for every piece in the tray, and takes the one
/// that leaves the tidiest board. It looks no further than that, and it spends a booster only when no piece fits.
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

/// The boosters that free cells of a board on which nothing fits. The brush only lays the same dishes out anew.
struct Bag {
    int hammers = 0;
    int pipingBags = 0;
};

/// Spends one booster of the bag to make room: the hammer where it smashes most dishes, else the piping bag on the
/// dish nearest to done. Gives the donuts that it finished, or none when the bag is empty or the board too.
std::optional<int> Rescue(BoardState& board, Bag& bag);

/// Takes a level's gift as the least of the boosters that it may hold, a shovel, at once on the dish that weighs most.
void TakeGift(BoardState& board);

}  // namespace pelora::Bot
