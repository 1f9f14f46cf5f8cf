/*
 * Marks the game as out of play and fills in the results when shown, then sends the event for the
 * main screen when hidden.
 */
#include "screens/run/game_over_popup.h"

#include "board/game_manager.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "engine/screens/messages.h"
#include "screens/screen_events.h"

namespace pelora {

void GameOverPopup::OnShow() {
    Popup::OnShow();
    GameManager::Ins().IsIngame = false;
    matchesMadeText->SetText(std::to_string(UserProperty::MatchCount()));
    const LevelsData* checkpoint = MapsConfig::Ins().GetNextCheckPoint(UserProperty::CurrentMapIndex());
    // At level 7 with the next checkpoint at 10 this reads "Stage 7 / 10"; with none ahead it is
    // empty.
    stageText->SetText(checkpoint ? fmt::format("Stage {} / {}", UserProperty::Level(), checkpoint->Level) : "");
}

void GameOverPopup::OnHide() {
    Popup::OnHide();
    GameEvents::Send(ScreenEvents::kBackToMain);
}

}  // namespace pelora
