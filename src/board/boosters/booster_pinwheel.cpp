/*
 * Sorts the slices of the board one column at a time while the pinwheel is shown, then clears away
 * the dishes that have become full or empty. Each column is worked out on a snapshot, shown as
 * slice transfers, and handed to a clean-up routine that the game tracks separately. That routine
 * can outlive the sorting coroutine, so `paying_` counts the ones still scoring or clearing.
 */
#include "board/boosters/booster_pinwheel.h"

#include "board/boosters/booster_animation_manager.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/flow/slice_sorter.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/booster_rules.h"

namespace pelora {
namespace {

constexpr float kPourSeconds = 0.3f;
constexpr float kTurningShare = 1.0f / 3;
constexpr float kLandingSeconds = 0.5f;
constexpr double kAdmireColumnSeconds = 1;

}  // namespace

Routine BoosterPinwheel::BoosterSortAllColumnsCoroutine(double delayBeforeSort) {
    const GameManager& game = GameManager::Ins();
    game.boosterAnimationManager->DoPinwheelAnim(game.field->centerPoint->Position());
    co_await Seconds(delayBeforeSort);
    for (int column = 0; column < game.Grid().GetWidth(); ++column) {
        SortThisColumnDishes(GetDishFromGridColumn(GetGridColumn(column)));
        co_await NextFrame();
    }
    // Longer than one pour, 0.5 s against 0.3.
    co_await Seconds(kLandingSeconds);
}

MapCells BoosterPinwheel::GetGridColumn(int colIndex) {
    const MapGrid& grid = GameManager::Ins().Grid();
    MapCells cells = grid.Tiles(grid.Shape().Column(colIndex));
    std::ranges::reverse(cells);
    for (const MapGridObject* cell : cells) {
        Log::Info("Ambo - grid info: {} - {} - {}", cell->x, cell->y, cell->IsFree() ? "Empty" : "Occupied");
    }
    return cells;
}

void BoosterPinwheel::SortThisColumnDishes(Dishes dishList) {
    if (dishList.empty()) return;
    GameManager& game = GameManager::Ins();
    const MapGrid& grid = game.Grid();
    BoardState board = Snapshot(grid);
    // Without a result no transfer is shown and no clean-up is started, so the column stays as it
    // was.
    const auto transfers = SortColumn(board, dishList.front()->mapGridObject->x);
    if (!transfers) return Log::Info("Ambo - Sort cannot be done");
    for (const SliceTransfer& slice : *transfers) ShowTransfer(grid, slice, kPourSeconds, kTurningShare, 0);
    game.Track(CheckStatusAndExecute(std::move(dishList)));
}

// The inner block closes before the save at the end, so this column no longer counts in `paying_`
// by then. Full dishes wait for all slice movement to stop; empty ones shrink at once.
Routine BoosterPinwheel::CheckStatusAndExecute(Dishes dishList) {
    GameManager& game = GameManager::Ins();
    {
        // Also when the level is left in the middle.
        struct Paying {
            int& count;
            explicit Paying(int& paying) : count(++paying) {}
            ~Paying() { --count; }
        } const paying(paying_);

        Dishes finished;
        for (std::size_t i = 0; i < dishList.size(); ++i) {
            // A frame passes between dishes, so each handle is tested again when its turn comes.
            if (const auto& dish = dishList[i]; dish && !dish->Slots().IsInPlay()) {
                Log::Info("Ambo - Pot {} is {}.", i, dish->IsDone() ? "full" : "empty");
                dish->LeaveCell();
                dish->IsDone() ? finished.push_back(dish) : void(dish->ClearDish(kLandingSeconds));
            }
            co_await NextFrame();
        }
        if (finished.empty()) co_return;

        co_await Until([&game] { return !game.IsMovingSlices(); });
        co_await Seconds(kAdmireColumnSeconds);
        Tween last;
        for (const auto& dish : finished) {
            last = dish->DoneDish().OnComplete([&game, dish] { game.HandlePointsCalculation(*dish); });
        }
        // The tweens start together, so waiting for the last one covers the others.
        co_await last;
    }
    // The booster's close left its board to be stored with these points, and with any gift that they brought.
    if (!game.IsBoosterInProgress()) game.SaveBoard();
}

}  // namespace pelora
