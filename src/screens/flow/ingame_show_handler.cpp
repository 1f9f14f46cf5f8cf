/*
 * Switches the parts of the playing field in answer to screen events, which OnCreate() subscribes
 * to. The handlers share the nodes of field_, so the order of the events matters: a booster's
 * popup dims the background and hides the tray, the tray event may then show the tray in place of
 * the grid, and hiding the popup undoes both.
 */
#include "screens/flow/ingame_show_handler.h"

#include "board/sound_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/screens/messages.h"
#include "screens/screen_events.h"

namespace pelora {
namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

void IngameShowHandler::OnCreate() {
    using namespace ScreenEvents;
    GameEvents::On(kGoToIngame).Add(this, &IngameShowHandler::EnableGameRelatedObjects);
    GameEvents::On(kBackToMain).Add(this, &IngameShowHandler::DisableGameRelatedObjects);
    GameEvents::On(kShowOnUseBoosterPopup).Add(this, &IngameShowHandler::OnUseBoosterPopupShown);
    GameEvents::On(kHideOnUseBoosterPopup).Add(this, &IngameShowHandler::OnUseBoosterPopupHide);
    GameEvents::On(kShowPlayerTrayBG).Add(this, &IngameShowHandler::OnShowPlayerTrayBG);
}

void IngameShowHandler::EnableGameRelatedObjects() const {
    field_.gameplayGroup->SetActive(true);
}

void IngameShowHandler::DisableGameRelatedObjects() const {
    field_.gameplayGroup->SetActive(false);
    SoundManager::Ins().StopBGM();
}

void IngameShowHandler::OnUseBoosterPopupShown() const {
    field_.BG->color.a = kDimmedAlpha;
    field_.playerTray->SetActive(false);
}

void IngameShowHandler::OnUseBoosterPopupHide() const {
    field_.BG->color.a = 1;
    field_.playerTray->SetActive(true);
    // The grid comes back here as well, since OnShowPlayerTrayBG() may have hidden it.
    field_.gridBoard->SetActive(true);
}

// Has to come after OnUseBoosterPopupShown(); the other way round, the tray would end up hidden
// together with the grid.
void IngameShowHandler::OnShowPlayerTrayBG() const {
    field_.playerTray->SetActive(true);
    field_.gridBoard->SetActive(false);
}

}  // namespace pelora
