#include "driver/playable.h"

#include "board/game_manager.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "driver/board_play.h"
#include "driver/driver.h"
#include "driver/game_state.h"
#include "driver/way_to_board.h"
#include "engine/ui/button.h"

namespace pelora {
namespace {

constexpr int kMostSteps = 40;
/// The game may have something in store that `Settle` does not wait for, such as a refill after a booster.
constexpr double kPatienceSeconds = 0.5;

bool BoosterAwaitsTarget() {
    const Handle<GameManager> game = GameManager::TryIns();
    return game && game->IsPlaying() && game->IsBoosterInProgress() && !game->IsBusy();
}

/// Taps the tray, the dishes and a free cell, until the booster has what it needs.
void OfferTargets(Driver& driver) {
    const GameManager& game = GameManager::Ins();
    std::vector<Vec2> points;
    for (const MapGridObject* slot : game.PlayerGrid().Tiles()) {
        if (slot->GetPlayerDishController()) points.push_back(BoardPlay::SlotPoint(slot->x));
    }
    const BoardState board = Snapshot(game.Grid());
    std::vector<Cell> cells = board.Shape().Cells();
    std::ranges::stable_partition(cells, [&](Cell cell) { return board.HasDish(cell); });
    for (const Cell cell : cells) points.push_back(BoardPlay::CellPoint(cell));

    for (const Vec2& point : points) {
        if (BoosterAwaitsTarget()) driver.Player().Tap(point);
    }
}

bool TryDrop(Driver& driver) {
    const std::vector<BoardPlay::Placement> placements = BoardPlay::Placements();
    if (placements.empty()) return false;
    const auto [slot, cell] = placements.front();
    BoardPlay::Drop(driver.Player(), slot, cell);
    return !GameManager::Ins().PlayerGrid().GetGridTile({slot, 0})->GetPlayerDishController() &&
           GameManager::Ins().IsMovingSlices();
}

void OpenGift(Driver& driver) {
    for (const MapGridObject* slot : GameManager::Ins().PlayerGrid().Tiles()) {
        if (slot->GetLevelUpGiftbox()) return driver.Player().Tap(BoardPlay::SlotPoint(slot->x));
    }
}

}  // namespace

bool AllMapsCleared() {
    return !MapsConfig::Ins().GetMapByIndex(UserProperty::CurrentMapIndex());
}

void ProvePlayable(Driver& driver) {
    for (int step = 0; step < kMostSteps; ++step) {
        driver.Settle();
        if (Button* wayOn = FindWayOn()) {
            if (AllMapsCleared()) return;
            driver.Player().Tap(*wayOn);
            continue;
        }
        if (BoosterAwaitsTarget()) {
            OfferTargets(driver);
        } else if (BoardAcceptsDrop()) {
            if (TryDrop(driver)) return;
            if (BoardAcceptsDrop()) OpenGift(driver);
        }
        driver.RunSeconds(kPatienceSeconds);
    }
    Json state = Json::Object();
    DescribeState(state);
    throw std::runtime_error("the player is stuck at " + state.Dump());
}

}  // namespace pelora
