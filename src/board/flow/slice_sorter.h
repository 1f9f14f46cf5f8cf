#pragma once

#include <functional>

#include "board/grid/map.h"
#include "board/rules/sorting_pass.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"

namespace pelora {

/// Plays a turn out on the board: lands a dropped piece, and shows a `SortingPass` one move at a time.
class SliceSorter : public Component {
public:
    /// How long one slice takes to change dish, and the share of that spent turning the dishes, by which the slices of
    /// a move also follow each other.
    float animationMovePetal = 0.5f;
    float coefficientOfSpine = 0.4f;
    float offsetTiming = 0.01f;
    int maxLooping = SortingPass::kMaxLooping;

    bool IsMovingSlices() const { return isMovingSlices_; }

    /// Glides the piece's dishes onto their cells, and then sorts from each in turn.
    void Place(PlayerPlacedDishController& piece, MapCells cells);
    void MoveSlices(MapGridObject& cell, std::function<void()> onComplete);
    /// Sorts from each of the cells that has a dish when its turn comes.
    void ProcessNextMapGrid(MapCells cells, std::function<void()> onComplete);
    /// The pass ends where it is, without its clearing or its continuation.
    void Stop();

private:
    /// Glides the dishes onto their cells, in their order, and sorts from them.
    Routine Land(Dishes dishes, MapCells cells);
    Routine StartMoveSlice(Cell start, std::function<void()> onComplete);
    /// Counts a placement towards the next interstitial.
    void StopDraggingInterAdsHandling();
    void PlayInsAd();

    bool isMovingSlices_ = false;
};

/// Makes on the dishes a transfer that the rules have made on their snapshot.
Tween ShowTransfer(const MapGrid& grid, const SliceTransfer& slice, float duration, float coefficientOfSpine,
                   float delay);

}  // namespace pelora
