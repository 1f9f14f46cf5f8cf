/*
 * Taps through whatever the game shows until a piece can be dropped on the board.
 * TapThroughToBoard lets the game settle, asks the queries for its state and takes one action per
 * turn: press a button, offer a target, open a gift or wait. BoardAcceptsDrop and
 * BoosterAwaitsTarget also work when there is no game manager, and answer false. OfferTargets,
 * NoPlacement and OpenGift need one, so the loop calls them only after one of those two has
 * answered true.
 */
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
/// The game may have something in store that `Settle` does not wait for, such as a refill after a booster.
constexpr double kPatienceSeconds = 0.5;

/// The buttons that lead towards the board, the most direct first.
constexpr std::array kWaysOn{"adCloseBtn", "continueBtn", "closeBtn",       "OverlayNode",
                             "playBtn",    "homeTabBtn",  "anonymousButton"};

}  // namespace

Button* FindWayOn() {
    const std::vector<Button*> buttons = Button::AllActive();
    // Names form the outer loop, so a button with an earlier name wins wherever it stands in the
    // list. One without a spot to tap is passed over.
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
    // Cells with a dish move to the front, and both groups keep their order on the grid.
    std::ranges::stable_partition(cells, [&](Cell cell) { return board.HasDish(cell); });
    for (const Cell cell : cells) points.push_back(BoardPlay::CellPoint(cell));

    for (const Vec2& point : points) {
        // The state is checked before every tap, so the remaining points are left alone once the
        // booster has its target.
        if (BoosterAwaitsTarget()) driver.Player().Tap(point);
    }
}

std::optional<std::string> NoPlacement() {
    if (!BoardPlay::Placements().empty()) return std::nullopt;
    return GameManager::Ins().CheckIfPlayerGridIsEmpty() ? "the tray holds no piece" : "no piece fits the board";
}

bool OpenGift(Driver& driver) {
    for (const MapGridObject* slot : GameManager::Ins().PlayerGrid().Tiles()) {
        if (BoardPlay::ShownGift(*slot)) {
            driver.Player().Tap(BoardPlay::SlotPoint(slot->x));
            return true;
        }
    }
    return false;
}

void TapThroughToBoard(Driver& driver) {
    std::string stuck = "no way leads to the board";
    // Turns that only wait count as well, so these waits come to at most 20 times 0.5, or 10
    // seconds.
    for (int tap = 0; tap < kMostTaps; ++tap) {
        driver.Settle();
        if (Button* wayOn = FindWayOn()) {
            driver.Player().Tap(*wayOn);
        } else if (BoosterAwaitsTarget()) {
            OfferTargets(driver);
        } else if (!BoardAcceptsDrop()) {
            // There is neither a button to press nor a board in play. The error then carries the
            // reason from an earlier waiting turn, if there was one.
            break;
        } else if (const std::optional<std::string> noDrop = NoPlacement(); !noDrop) {
            return;
        } else if (!OpenGift(driver)) {
            // The tray may yet be refilled, or the run found to be out of space.
            stuck = *noDrop;
            driver.RunSeconds(kPatienceSeconds);
        }
    }
    throw std::runtime_error(stuck);
}

}  // namespace pelora
