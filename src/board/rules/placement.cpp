/*
 * Tests where tray pieces fit. PieceCells lays out a shape without looking at the grid, and
 * CanDrop then rejects cells that are taken or off the board, so HasSpaceFor can simply try every
 * cell as the first.
 */
#include "board/rules/placement.h"

#include <algorithm>
#include <cstdlib>

namespace pelora {

std::vector<Cell> PieceCells(PlayerDishType type, Cell first) {
    if (type == PlayerDishType::Horizontal) return {first, {first.x + 1, first.y}};
    if (type == PlayerDishType::Vertical) return {first, {first.x, first.y - 1}};
    return {first};
}

bool CanDrop(const BoardState& board, std::span<const Cell> cells) {
    if (!std::ranges::all_of(cells, [&](Cell cell) { return board.IsFree(cell); })) return false;
    // An empty list passes the test above, and is refused here.
    if (cells.size() != 2) return cells.size() == 1;
    // The same cell given twice has distance 0 and fails.
    return std::abs(cells[0].x - cells[1].x) + std::abs(cells[0].y - cells[1].y) == 1;
}

bool HasSpaceFor(const BoardState& board, PlayerDishType type) {
    return std::ranges::any_of(board.Shape().Cells(),
                               [&](Cell cell) { return CanDrop(board, PieceCells(type, cell)); });
}

bool IsOutOfSpace(const BoardState& board, std::span<const PlayerDishType> trayPieces) {
    if (board.IsFull()) return true;
    // An empty tray is about to be dealt again.
    return !trayPieces.empty() &&
           std::ranges::none_of(trayPieces, [&](PlayerDishType piece) { return HasSpaceFor(board, piece); });
}

}  // namespace pelora
