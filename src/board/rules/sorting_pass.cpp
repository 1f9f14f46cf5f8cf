#include "board/rules/sorting_pass.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace pelora {
namespace {

std::vector<Cell> InPlay(const BoardState& board, std::vector<Cell> cells) {
    std::erase_if(cells, [&](Cell cell) { return !board.HasDish(cell) || !board.At(cell).IsInPlay(); });
    return cells;
}

}  // namespace

SortingPass::SortingPass(BoardState board, Cell start, int maxLooping)
    : board_(std::move(board)), maxLooping_(maxLooping) {
    if (board_.HasDish(start)) BeginCentre(start);
}

std::optional<SliceMove> SortingPass::Next() {
    while (turn_) {
        if (!turn_->steps.empty()) {
            const auto [action, color] = turn_->steps.front();
            turn_->steps.pop_front();
            if (auto move = action == Action::FillTarget ? FillTarget(color) : Exchange(color)) return move;
        } else if (!turn_->waiting.empty()) {
            BeginComparison(turn_->waiting.front());
            turn_->waiting.pop_front();
        } else {
            BeginNextCentre();
        }
    }
    return std::nullopt;
}

/// Neighbours with fewer colours go first, so that targets are known before the centre pulls anything in.
void SortingPass::BeginCentre(Cell cell) {
    ++timesCentre_[cell];
    turn_ = Turn{};
    turn_->centre = cell;
    turn_->neighbors = InPlay(board_, board_.Shape().Neighbors4(cell));
    for (const Cell neighbor : turn_->neighbors) {
        if (board_.At(neighbor).SharesColorWith(Centre())) turn_->waiting.push_back(neighbor);
    }
    std::ranges::stable_sort(turn_->waiting, {}, [&](Cell other) { return board_.At(other).DistinctColors().size(); });
}

/// A candidate that has used up its turns ends the pass, even if other dishes could still trade.
void SortingPass::BeginNextCentre() {
    turn_.reset();
    const std::optional<Cell> next = GetNextHandler(board_);
    if (next && timesCentre_[*next] < maxLooping_) BeginCentre(*next);
}

/// Colours that have a target go first, then those of which the two dishes hold most.
void SortingPass::BeginComparison(Cell neighbor) {
    turn_->neighbor = neighbor;
    if (!Centre().IsInPlay() || !Neighbor().IsInPlay()) return;

    std::vector<ColorCount> groups = CountColors(std::array{Centre(), Neighbor()});
    std::ranges::stable_sort(groups, std::greater{}, [&](const ColorCount& group) {
        return std::pair(GetSortOther(group.color), group.count);
    });
    for (const ColorCount& group : groups) {
        if (!Centre().Holds(group.color) || !Neighbor().Holds(group.color)) continue;
        turn_->steps.push_back({Action::FillTarget, group.color});
        turn_->steps.push_back({Action::Exchange, group.color});
    }
}

/// Hands the centre's slices of a colour to the neighbour, if that is the one collecting it.
/// The last slice stays behind while another neighbour can still feed the centre.
std::optional<SliceMove> SortingPass::FillTarget(ColorType color) {
    if (!NeighborIsTarget(color)) return std::nullopt;

    // A neighbour that became done during this turn still counts as a feeder, though it has nothing to give.
    const auto feeders = std::ranges::count_if(
        turn_->neighbors, [&](Cell other) { return other != turn_->neighbor && board_.At(other).Holds(color); });
    const int available = Centre().Count(color);
    if (available >= Neighbor().GetAmountEmptySlot()) {
        turn_->targets.erase(color);
    } else if (feeders > 0) {
        for (int i = 0; i < feeders; ++i) RequeueNeighbor();
        turn_->steps.clear();
        return Move(color, turn_->centre, turn_->neighbor, available - 1);
    }

    SliceMove move = Move(color, turn_->centre, turn_->neighbor);
    if (!Neighbor().IsDone()) RequeueNeighbor();
    return move;
}

std::optional<SliceMove> SortingPass::Exchange(ColorType color) {
    OfferAsTarget(color);
    if (Centre().IsFull() || Neighbor().IsDone()) {
        if (!Neighbor().Holds(color)) return std::nullopt;
        return Move(color, turn_->centre, turn_->neighbor);
    }
    if (!Centre().Holds(color) || NeighborIsTarget(color)) return std::nullopt;

    SliceMove move = Move(color, turn_->neighbor, turn_->centre);
    if (Neighbor().SharesColorWith(Centre())) RequeueNeighbor();
    return move;
}

/// A colour's target is the single-coloured neighbour closest to full. On a tie the earlier one stays.
void SortingPass::OfferAsTarget(ColorType color) {
    if (!Neighbor().IsSingleColored() || !Neighbor().IsInPlay()) return;
    const auto rival = turn_->targets.find(color);
    const bool wins = rival == turn_->targets.end() ||
                      Neighbor().GetAmountEmptySlot() < board_.At(rival->second).GetAmountEmptySlot();
    if (!wins) return;
    turn_->targets[color] = turn_->neighbor;
    RequeueNeighbor();
}

bool SortingPass::NeighborIsTarget(ColorType color) const {
    const auto target = turn_->targets.find(color);
    return target != turn_->targets.end() && target->second == turn_->neighbor;
}

void SortingPass::RequeueNeighbor() {
    int& times = turn_->timesRequeued[turn_->neighbor];
    if (times >= maxLooping_) return;
    ++times;
    turn_->waiting.push_back(turn_->neighbor);
}

SliceMove SortingPass::Move(ColorType color, Cell from, Cell to, int limit) {
    SliceMove move;
    for (const int slot : board_.At(from).SlotsOf(color, std::min(limit, board_.At(to).GetAmountEmptySlot()))) {
        move.push_back(board_.MoveSlice(from, slot, to));
    }
    return move;
}

bool HandleMove(const DishSlots& dish, const DishSlots& other) {
    return other.IsSingleColored() && dish.SharesColorWith(other);
}

std::optional<Cell> GetNextHandler(const BoardState& board) {
    for (const Cell cell : InPlay(board, board.DishCells())) {
        for (const Cell neighbor : InPlay(board, board.Shape().Neighbors4(cell))) {
            if (HandleMove(board.At(cell), board.At(neighbor))) return neighbor;
        }
    }
    return std::nullopt;
}

}  // namespace pelora
