/*
 * Picks moves by trying each drop that fits on a copy of the board and scoring what is left with
 * weighted features. Play does the placing, sorting and clearing on the board it is given, so
 * ChooseMove can use it for its trials and a caller for the real move. Rescue and TakeGift take
 * dishes straight off the board, with no sorting pass after.
 */
#include "bot/bot.h"

#include <algorithm>
#include <limits>
#include <set>

#include "board/rules/booster_rules.h"
#include "board/rules/sorting_pass.h"

namespace pelora::Bot {
namespace {

// Found by letting variants play against the same deals.
constexpr double kDishCost = 11;
constexpr double kColorCost = 13.5;
constexpr double kSliceWorth = 1.7;
constexpr double kWalledInCost = 3.5;
constexpr double kOpenSideWorth = 1.8;
constexpr double kBridgeWorth = 4.2;
constexpr double kStuckPieceCost = 50;

int ClearUp(BoardState& board) {
    int finished = 0;
    for (const Cell cell : board.DishCells()) {
        // Dishes that are out of play all go, but only the done ones count as finished.
        if (board.At(cell).IsInPlay()) continue;
        finished += board.At(cell).IsDone();
        board.Remove(cell);
    }
    return finished;
}

double Burden(const DishSlots& dish) {
    // Two colours on three slices cost 11 + 27 - 5.1 = 32.9; a further slice of a colour already
    // there lowers that by 1.7.
    return kDishCost + kColorCost * dish.DistinctColors().size() - kSliceWorth * dish.Colors().size();
}

/// Few dishes of few colours are good, with free cells beside them, and best where one drop could join two of them.
double Tidiness(const BoardState& board) {
    double worth = 0;
    for (const Cell cell : board.DishCells()) {
        std::vector<Cell> open = board.Shape().Neighbors4(cell);
        std::erase_if(open, [&](Cell each) { return board.HasDish(each); });
        worth += (open.empty() ? -kWalledInCost : kOpenSideWorth * open.size()) - Burden(board.At(cell));

        std::set<Cell> partners;
        for (const Cell bridge : open) {
            for (const Cell other : board.WithDish(board.Shape().Neighbors4(bridge))) {
                // The order of the cells counts a pair from one side only, and the set counts it
                // once even when two free cells join the same two dishes.
                if (cell < other && board.At(cell).SharesColorWith(board.At(other))) partners.insert(other);
            }
        }
        worth += kBridgeWorth * partners.size();
    }
    return worth;
}

std::optional<Cell> BestHammerTarget(const BoardState& board) {
    std::optional<Cell> best;
    std::size_t most = 0;
    for (const Cell cell : board.DishCells()) {
        const std::size_t smashed = board.WithDish(HammerCells(board.Shape(), cell)).size();
        // A tie keeps the earlier cell, and a board without dishes gives no target.
        if (smashed <= most) continue;
        most = smashed;
        best = cell;
    }
    return best;
}

/// The dish that needs fewest slices to be whole, with the colour that it would take.
std::optional<std::pair<Cell, ColorType>> BestPipingBagTarget(const BoardState& board) {
    std::optional<std::pair<Cell, ColorType>> best;
    int most = 0;
    for (const Cell cell : board.DishCells()) {
        const std::optional<ColorType> color = AutoCompleteColor(board.At(cell));
        if (!color || board.At(cell).Count(*color) <= most) continue;
        most = board.At(cell).Count(*color);
        best = {cell, *color};
    }
    return best;
}

}  // namespace

std::vector<int> Play(BoardState& board, const Piece& piece, Cell cell) {
    const std::vector<Cell> cells = PieceCells(piece.type, cell);
    // The whole piece lies on the board before the first pass, so that its dishes can sort with
    // each other. It needs a dish for each of its cells.
    for (std::size_t i = 0; i < cells.size(); ++i) board.Place(cells[i], piece.dishes[i]);

    std::vector<int> finished;
    for (const Cell start : cells) {
        // An earlier pass may have cleared this dish already. It then gets no pass and no entry,
        // so the result can be shorter than the piece.
        if (!board.HasDish(start)) continue;
        SortingPass pass(board, start);
        while (pass.Next()) {
        }
        // Taken back and cleared before the next cell's pass, which starts from this result.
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
        // Tidiness will charge for these dishes once they lie on the board. Adding the same burden
        // back leaves only what the drop changes.
        for (const DishSlots& dish : pieces[i].dishes) burden += Burden(dish);
        for (const Cell cell : board.Shape().Cells()) {
            if (!CanDrop(board, PieceCells(pieces[i].type, cell))) continue;
            BoardState after = board;
            Play(after, pieces[i], cell);
            double gain = Tidiness(after) + burden;
            for (const Piece& other : pieces) {
                // Compared by address, so a second piece of the same type still counts as another.
                if (&other != &pieces[i] && !HasSpaceFor(after, other.type)) gain -= kStuckPieceCost;
            }
            if (gain <= bestGain) continue;
            bestGain = gain;
            best = {i, cell};
        }
    }
    return best;
}

std::optional<int> Rescue(BoardState& board, Bag& bag) {
    if (bag.hammers > 0) {
        if (const std::optional<Cell> target = BestHammerTarget(board)) {
            // Spent only once a target is found, so a board without dishes costs no booster.
            --bag.hammers;
            for (const Cell cell : board.WithDish(HammerCells(board.Shape(), *target))) board.Remove(cell);
            return 0;
        }
    }
    if (bag.pipingBags > 0) {
        if (const auto target = BestPipingBagTarget(board)) {
            --bag.pipingBags;
            // A completed dish would leave the board anyway, so it is removed outright and counted
            // as one donut.
            board.Remove(target->first);
            return 1;
        }
    }
    return std::nullopt;
}

void TakeGift(BoardState& board) {
    const std::vector<Cell> dishes = board.DishCells();
    const auto heaviest =
        std::ranges::max_element(dishes, std::less{}, [&](Cell cell) { return Burden(board.At(cell)); });
    // On an empty board there is no heaviest dish, and nothing happens.
    if (heaviest != dishes.end()) board.Remove(*heaviest);
}

}  // namespace pelora::Bot
