/*
 * Plays a turn from the drop of a piece to its last sorting pass. The dishes glide onto their
 * cells, and then each landed cell that still has a dish starts a pass, whose moves are shown one
 * by one. The passes are chained through `onComplete`, which `GameManager::OnGameOverCheck` calls,
 * so the turn ends only with the last. `isMovingSlices_` spans all of it.
 */
#include "board/flow/slice_sorter.h"

#include "board/board_screens.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/flow/afk_timer.h"
#include "board/flow/dish_scorer.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "engine/tween/node_tweens.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr int kPlacementsBetweenAds = 4;

PlacedDishController& DishAt(const MapGrid& grid, Cell cell) {
    return *Handle(grid.GetGridTile(cell)->GetPlacedDishController());
}

}  // namespace

Tween ShowTransfer(const MapGrid& grid, const SliceTransfer& slice, float duration, float coefficientOfSpine,
                   float delay) {
    DonutSliceController& moving = DishAt(grid, slice.from).SliceAt(slice.fromSlot);
    return moving.ChangeDish(DishAt(grid, slice.to), duration, coefficientOfSpine, delay);
}

// The piece only carries its dishes, and goes as they land: the landing takes them over and never waits on it.
void SliceSorter::Place(PlayerPlacedDishController& piece, MapCells cells) {
    // What the turn pays is stored with the board at rest.
    LocalData::HoldTurn();
    // Set before the glide, so that the board already counts as moving while the dishes are in the
    // air.
    isMovingSlices_ = true;
    Land(piece.dishControllers, std::move(cells));
    piece.GetNode().DestroyAfter(kGlideSeconds);
    StopDraggingInterAdsHandling();
    GameManager::Ins().scorer->HandleX2BoosterPerDishPlaced();
}

Routine SliceSorter::Land(Dishes dishes, MapCells cells) {
    const Sequence glide(*this);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        Node& node = dishes[i]->GetNode();
        KillTweens(node);
        // The dish leaves its piece here, which is destroyed after the same 0.2 seconds as the
        // glide takes.
        node.SetParent(GameManager::Ins().field->gridParentTransform.Get());
        glide.Join(TweenMove(node, cells[i]->Center(), kGlideSeconds))
            .Join(TweenRotate(node, 0, kGlideSeconds))
            .Join(TweenScale(node, 0.92f, kGlideSeconds).SetEase(Ease::InQuad));
    }
    co_await glide;

    // All dishes are on their cells before the first pass takes its snapshot, so that it sorts
    // with the others too.
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        cells[i]->SetPlacedDish(*dishes[i]);
        dishes[i]->SetRaised(false);
        dishes[i]->boxCollider->SetEnabled(true);
        TweenScale(dishes[i]->GetNode(), 1, 0.2f).SetEase(Ease::OutBack);
    }
    GameManager::Ins().field->gridPrefabVisual->Flash(cells);
    ProcessNextMapGrid(std::move(cells), {});
}

void SliceSorter::StopDraggingInterAdsHandling() {
    GameManager& game = GameManager::Ins();
    // With the limit at 4, the fifth placement brings the ad, or an earlier one after an idle
    // spell.
    if (++game.dishPlaceCounter > kPlacementsBetweenAds || game.AfkTimer->HasBeenAFK()) PlayInsAd();
}

void SliceSorter::PlayInsAd() {
    GameManager& game = GameManager::Ins();
    game.dishPlaceCounter = 0;
    BoardScreens::Ins().ShowInterAds("default");
    game.AfkTimer->ResetAFKTimer();
    game.AfkTimer->ResetAFKAdTrigger();
}

void SliceSorter::ProcessNextMapGrid(MapCells cells, std::function<void()> onComplete) {
    const auto next = std::ranges::find_if(cells, &MapGridObject::GetPlacedDishController);
    if (next == cells.end()) {
        if (onComplete) onComplete();
        return;
    }
    MapGridObject& cell = **next;
    cells.erase(next);
    MoveSlices(cell, [this, cells, onComplete] { ProcessNextMapGrid(cells, onComplete); });
}

void SliceSorter::MoveSlices(MapGridObject& cell, std::function<void()> onComplete) {
    // Outside play no pass starts, and `onComplete` is dropped without being called.
    if (GameManager::Ins().IsPlaying()) StartMoveSlice(cell.Place(), std::move(onComplete));
}

Routine SliceSorter::StartMoveSlice(Cell start, std::function<void()> onComplete) {
    GameManager& game = GameManager::Ins();
    isMovingSlices_ = true;

    SortingPass pass(Snapshot(game.Grid()), start, maxLooping);
    while (const std::optional<SliceMove> move = pass.Next()) {
        Tween last;
        float delay = offsetTiming;
        for (const SliceTransfer& slice : *move) {
            last = ShowTransfer(game.Grid(), slice, animationMovePetal, coefficientOfSpine, delay);
            // With the default timings the slices start at 0.01, 0.21 and 0.41 seconds. They all
            // take equally long, so waiting for the last one covers the move.
            delay += animationMovePetal * coefficientOfSpine;
        }
        if (move->empty()) co_await NextFrame();
        co_await last;
    }
    co_await game.HandleFullOrEmpty();

    // Cleared before the check, which would otherwise return without ending the turn. If
    // `onComplete` starts another pass, that pass sets it again.
    isMovingSlices_ = false;
    game.OnGameOverCheck(onComplete);
}

// A stopped routine never reaches the line that clears the flag, so it is cleared here.
void SliceSorter::Stop() {
    isMovingSlices_ = false;
    StopAllRoutines();
}

}  // namespace pelora
