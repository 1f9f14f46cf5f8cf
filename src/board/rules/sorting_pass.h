#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "board/rules/board_state.h"

namespace pelora {

/// Slices of one colour that go from one dish to its neighbour together, in the order in which they take off.
/// A move may be empty; it then takes one frame.
using SliceMove = std::vector<SliceTransfer>;

/// The game's core rule: how slices flow between neighbouring dishes after one has been put down or changed.
///
/// One dish at a time is the centre, and is compared with each neighbour, one shared colour at a time. A neighbour of a
/// single colour becomes that colour's target and collects the centre's slices. From any other neighbour the centre
/// pulls slices in, unless it is full, when it hands its own out. Once its neighbours are dealt with, the next centre
/// is the first single-coloured dish on the board that lies beside another dish with its colour.
///
/// The pass works on its own copy of the board and says what happened; the caller does the same to its dishes:
///
///     SortingPass pass(snapshot, cell);
///     while (const auto move = pass.Next()) co_await Animate(*move);
///
/// Done and emptied dishes stay on their cells. Clearing them is the caller's next step.
class SortingPass {
public:
    static constexpr int kMaxLooping = 8;

    /// `maxLooping` bounds how often a dish is the centre, and how often a neighbour is queued again for one centre, so
    /// every pass ends. Without a dish at `start` the pass has no moves.
    SortingPass(BoardState board, Cell start, int maxLooping = kMaxLooping);

    /// Makes the next move. None when the pass is over.
    std::optional<SliceMove> Next();

    /// The board after the moves made so far.
    const BoardState& Board() const { return board_; }

private:
    /// Each colour that the centre shares with a neighbour gets these two steps, in this order.
    enum class Action { FillTarget, Exchange };
    struct Step {
        Action action;
        ColorType color;
    };

    void BeginCentre(Cell cell);
    void BeginNextCentre();
    void BeginComparison(Cell neighbor);

    std::optional<SliceMove> FillTarget(ColorType color);
    std::optional<SliceMove> Exchange(ColorType color);
    void OfferAsTarget(ColorType color);
    /// 1 for a colour that has a target, else 0.
    int GetSortOther(ColorType color) const { return turn_->targets.contains(color); }
    bool NeighborIsTarget(ColorType color) const;
    void RequeueNeighbor();
    /// Moves as many slices of a colour as fit, but no more than `limit`.
    SliceMove Move(ColorType color, Cell from, Cell to, int limit = DishSlots::kCount);

    const DishSlots& Centre() const { return board_.At(turn_->centre); }
    const DishSlots& Neighbor() const { return board_.At(turn_->neighbor); }

    /// All that is forgotten when another dish becomes the centre.
    struct Turn {
        Cell centre;
        /// Those that were in play when the turn began.
        std::vector<Cell> neighbors;
        std::deque<Cell> waiting;
        std::map<Cell, int> timesRequeued;
        std::map<ColorType, Cell> targets;
        /// The neighbour being compared, and what is left of the comparison.
        Cell neighbor;
        std::deque<Step> steps;
    };

    BoardState board_;
    int maxLooping_;
    std::map<Cell, int> timesCentre_;
    std::optional<Turn> turn_;
};

/// Whether `other` could collect from `dish`: it has a single colour, which `dish` holds too.
bool HandleMove(const DishSlots& dish, const DishSlots& other);

/// The next centre: the first neighbour that could collect from a dish, with the dishes taken in scan order.
std::optional<Cell> GetNextHandler(const BoardState& board);

}  // namespace pelora
