/*
 * Plays on from wherever the game stands until a dropped piece sets slices moving or no map is
 * left. Each step lets the game settle, then deals with whatever holds the player up: a way on, a
 * booster's target, or the board itself.
 */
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

bool TryDrop(Driver& driver) {
    const std::vector<BoardPlay::Placement> placements = BoardPlay::Placements();
    if (placements.empty()) return false;
    const auto [slot, cell] = placements.front();
    // A piece that is taken but moves no slices does not count, and a later step tries again.
    return BoardPlay::Drop(driver.Player(), slot, cell) && GameManager::Ins().IsMovingSlices();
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
            // Asked again, because the failed drop may have run frames and changed the board.
            if (BoardAcceptsDrop()) OpenGift(driver);
        }
        driver.RunSeconds(kPatienceSeconds);
    }
    Json state = Json::Object();
    DescribeState(state);
    throw std::runtime_error("the player is stuck at " + state.Dump());
}

}  // namespace pelora
