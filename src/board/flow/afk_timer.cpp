/*
 * Adds up idle frame time, raises a flag at the limit, and shows the count as text.
 */
#include "board/flow/afk_timer.h"

#include "board/board_screens.h"
#include "board/game_manager.h"
#include "engine/input/input.h"
#include "engine/screens/popups.h"

namespace pelora {

bool AFKTimer::IsUserActive() const {
    return Input::Ins().AnyHeld() || Popups::Ins().VisibleCount() > 0;
}

void AFKTimer::ResetAFKTimer() {
    hasBeenAFK_ = false;
    timer_ = 0;
}

void AFKTimer::OnUpdate() {
    // Tested before this frame's time is added, so the flag rises an update later. ResetAFKTimer
    // alone doesn't let it rise again; ResetAFKAdTrigger must be called too.
    if (timer_ >= afkTime && !afkAdTriggered_) hasBeenAFK_ = afkAdTriggered_ = true;
    if (!IsUserActive() && !BoardScreens::Ins().IsInterstitialShowing()) {
        timer_ += Time::Delta();
    } else if (!afkAdTriggered_) {
        ResetAFKTimer();
    }
}

void AFKTimerText::OnUpdate() {
    const GameManager& game = GameManager::Ins();
    timerText->SetText(fmt::format("{:.1f} ", game.AfkTimer->Timer()));
    draggedPotText->SetText(fmt::to_string(game.dishPlaceCounter));
}

}  // namespace pelora
