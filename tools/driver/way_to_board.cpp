#include "driver/way_to_board.h"

#include <array>

#include "board/game_manager.h"
#include "driver/board_play.h"
#include "driver/driver.h"
#include "engine/input/hit_test.h"
#include "engine/screens/popups.h"
#include "engine/ui/button.h"

namespace pelora {
namespace {

constexpr int kMostTaps = 20;

/// The buttons that lead towards the board, the most direct first.
constexpr std::array kWaysOn{"adCloseBtn", "continueBtn", "closeBtn",       "OverlayNode",
                             "playBtn",    "homeTabBtn",  "anonymousButton"};

}  // namespace

Button* FindWayOn() {
    const std::vector<Button*> buttons = Button::AllActive();
    for (const std::string_view name : kWaysOn) {
        for (Button* button : buttons) {
            if (button->GetNode().Name() == name && FindTapSpot(button->GetNode())) return button;
        }
    }
    return nullptr;
}

bool BoardAcceptsDrop() {
    const Handle<GameManager> game = GameManager::TryIns();
    return game && game->IsPlaying() && !game->IsBoosterInProgress() && Popups::Ins().VisibleCount() == 0;
}

bool BoosterAwaitsTarget() {
    const Handle<GameManager> game = GameManager::TryIns();
    return game && game->IsPlaying() && game->IsBoosterInProgress() && !game->IsBusy();
}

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

void TapThroughToBoard(Driver& driver) {
    for (int tap = 0; tap < kMostTaps; ++tap) {
        driver.Settle();
        Button* wayOn = FindWayOn();
        if (!wayOn && BoardAcceptsDrop()) return;
        if (wayOn) {
            driver.Player().Tap(*wayOn);
        } else if (BoosterAwaitsTarget()) {
            OfferTargets(driver);
        } else {
            break;
        }
    }
    throw std::runtime_error("no way leads to the board");
}

}  // namespace pelora
