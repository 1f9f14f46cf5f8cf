#include "bot/bot.h"

#include <algorithm>
#include <limits>

#include "board/rules/sorting_pass.h"

namespace pelora::Bot {
namespace {

constexpr double kDishCost = 10;
constexpr double kColorCost = 5;
constexpr double kSliceCost = 1;
constexpr double kWalledInCost = 2;
constexpr double kBridgeWorth = 0.5;
constexpr double kPairWorth = 1;
constexpr double kStuckPieceCost = 50;

int ClearUp(BoardState& board) {
    int finished = 0;
    for (const Cell cell : board.DishCells()) {
        if (board.At(cell).IsInPlay()) continue;
        finished += board.At(cell).IsDone();
        board.Remove(cell);
    }
    return finished;
}

/// Few dishes of few colours are good, within reach of a free cell, and best where one drop could join two of them.
double Tidiness(const BoardState& board) {
    double worth = 0;
    for (const Cell cell : board.Shape().Cells()) {
        const std::vector<Cell> around = board.Shape().Neighbors4(cell);
        const std::vector<Cell> dishes = board.WithDish(around);
        if (board.HasDish(cell)) {
            const DishSlots& dish = board.At(cell);
            worth -= kDishCost + kColorCost * dish.DistinctColors().size() + kSliceCost * dish.Colors().size();
            if (dishes.size() == around.size()) worth -= kWalledInCost;
            continue;
        }
        for (const ColorType color : kSliceColors) {
            const auto holders = std::ranges::count_if(dishes, [&](Cell each) { return board.At(each).Holds(color); });
            worth += (holders > 1 ? kPairWorth : 0) + (holders > 0 ? kBridgeWorth : 0);
        }
    }
    return worth;
}

}  // namespace

std::vector<int> Play(BoardState& board, const Piece& piece, Cell cell) {
    const std::vector<Cell> cells = PieceCells(piece.type, cell);
    for (std::size_t i = 0; i < cells.size(); ++i) board.Place(cells[i], piece.dishes[i]);

    std::vector<int> finished;
    for (const Cell start : cells) {
        if (!board.HasDish(start)) continue;
        SortingPass pass(board, start);
        while (pass.Next()) {
        }
        board = pass.Board();
        finished.push_back(ClearUp(board));
    }
    return finished;
}

std::optional<Move> ChooseMove(const BoardState& board, std::span<const Piece> pieces) {
    std::optional<Move> best;
    double bestGain = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Every piece has to go down in the end, so none is held back merely for being large.
        double burden = 0;
        for (const DishSlots& dish : pieces[i].dishes) {
            burden += kDishCost + kColorCost * dish.DistinctColors().size() + kSliceCost * dish.Colors().size();
        }
        for (const Cell cell : board.Shape().Cells()) {
            if (!CanDrop(board, PieceCells(pieces[i].type, cell))) continue;
            BoardState after = board;
            Play(after, pieces[i], cell);
            double gain = Tidiness(after) + burden;
            for (const Piece& other : pieces) {
                if (&other != &pieces[i] && !HasSpaceFor(after, other.type)) gain -= kStuckPieceCost;
            }
            if (gain <= bestGain) continue;
            bestGain = gain;
            best = {i, cell};
        }
    }
    return best;
}

}  // namespace pelora::Bot
