#include "board/flow/board_tutorial.h"

#include "analytics/tracking_manager.h"
#include "board/board_screens.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/rules/dealing.h"
#include "board/state/user_property.h"
#include "engine/data/random.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/tween/node_tweens.h"
#include "platform/ad_presenter.h"

namespace pelora {
namespace {

constexpr double kHandDelay = 1;
constexpr double kDragSeconds = 1.5;
constexpr double kPause = 0.5;
constexpr int kTargetRow = 2;

/// From a tray slot to the cell of the same column, pressed down all the way.
Tween ShowDrag(Node& hand, int slot) {
    const GameManager& game = GameManager::Ins();
    hand.SetPosition(game.PlayerGrid().GetCellCenter({slot, 0}));
    const Curve press{{0, 1.15f}, {0.2f, 0.92f}, {1.3f, 0.92f}, {kDragSeconds, 1.1f}};
    return Sequence(hand)
        .Join(TweenMove(hand, game.Grid().GetCellCenter({slot, kTargetRow}), kDragSeconds).SetEase(Ease::InOutCubic))
        .Join(TweenKeyframes(hand, press, [&hand](float scale) { hand.SetLocalScale(scale); }));
}

/// The slot itself when it holds a piece, or else the first that does, so that the hand never drags from nothing.
int SlotWithPiece(int slot) {
    const MapGrid& tray = GameManager::Ins().PlayerGrid();
    const auto holdsPiece = [&](int x) { return tray.GetGridTile({x, 0})->GetPlayerDishController() != nullptr; };
    if (holdsPiece(slot)) return slot;
    for (int x = 0; x < kTraySlots; ++x) {
        if (holdsPiece(x)) return x;
    }
    return slot;
}

}  // namespace

Routine BoardTutorial::TutorialCoroutine() {
    co_await Until([] { return BoardScreens::Ins().HasIngameView(); });
    BoardScreens::Ins().SetActiveTopBottomBar(false);
    hidesBars_ = true;
    // The tray is there from the start, and a player who drags from it before the hand comes has had the lesson.
    ShowHand();
    co_await Until([this] { return PlayerPresses(); });
    GameManager::Ins().StopTutorial();
}

Routine BoardTutorial::ShowHand() {
    co_await Seconds(kHandDelay);
    handFX_ = GameManager::Ins().customObjPool->HandTutorial->GetObject();
    MoveHand();
}

// An ad that shows over the lesson, as on a resume, is closed with a tap that never reaches the board.
bool BoardTutorial::PlayerPresses() {
    bool presses = false;
    for (const Touch& touch : Input::Ins().Touches()) {
        const auto [seen, first] = onAd_.try_emplace(touch.id, false);
        if (first) {
            const Node* hit = HitTest(touch.position);
            seen->second = hit && hit->FindInParents<AdCardMark>();
        }
        presses = presses || !seen->second;
        if (touch.Lifted()) onAd_.erase(seen);
    }
    return presses;
}

Routine BoardTutorial::MoveHand() {
    while (true) {
        co_await ShowDrag(*handFX_, SlotWithPiece(1));
        co_await Seconds(kPause);
        co_await ShowDrag(*handFX_, SlotWithPiece(Random::Ins().Value() > 0.5f ? 0 : 2));
    }
}

void BoardTutorial::StopTutorial() {
    Cancel();
    TrackingManager::OnTutorialCompleted();
    UserProperty::SetTutorialComplete(1);
}

void BoardTutorial::Cancel() {
    StopAllRoutines();
    if (const auto hand = std::exchange(handFX_, nullptr)) {
        KillTweens(*hand);
        ReturnToPool(*hand);
    }
    if (std::exchange(hidesBars_, false)) BoardScreens::Ins().SetActiveTopBottomBar(true);
}

}  // namespace pelora
