/*
 * Turns a navigation id into a timed series of game events, and lets a button start one.
 * `DoNavigate` hides the popups and starts `Follow`, which looks up the configured paths and sends
 * each one's event through `Navigate`. Observers are kept apart from this and hear only `Notify`,
 * or the immediate call they ask for when subscribing.
 */
#include "ui/navigation/navigation_handler.h"

#include "definitions/game/game_definition_asset.h"
#include "definitions/game/navigation_asset.h"
#include "engine/screens/messages.h"
#include "engine/screens/popups.h"

namespace pelora {

void NavigationHandler::DoNavigate(int navigationId) {
    Popups::Ins().HideAll();
    Follow(navigationId);
}

Routine NavigationHandler::Follow(int navigationId) {
    const NavigationData* navigation = NavigationAsset::Ins().FindNavigationData(navigationId);
    if (!navigation) co_return Log::Warning("Navigation {} does not exist!", navigationId);

    for (const NavigationPath& path : navigation->paths) {
        // The delay comes before its own event and adds to the earlier ones: delays of 0.5 and 1
        // send events at about 0.5 and 1.5 seconds.
        co_await Seconds(path.delayTime);
        // Later steps may depend on the screen that an earlier one opened, so a step that cannot
        // be sent ends the series.
        if (!Navigate(path.gameEventId)) co_return;
    }
}

bool NavigationHandler::Navigate(int pathId) {
    const GameEvent* event = GameDefinitionAsset::Ins().FindGameEvent(pathId);
    if (!event) {
        Log::Warning("Game event {} does not exist!", pathId);
        return false;
    }
    GameEvents::Send(std::string(event->name));
    return true;
}

void NavigationHandler::Subscribe(const std::string& scope, const Handler& handler, bool notify) {
    provider_.Subcribe(scope, handler);
    if (notify) handler(*this);
}

void UINavigationTrigger::OnClick() const {
    if (navigationId > 0) NavigationHandler::Ins().DoNavigate(navigationId);
}

void UINavigationTrigger::OnCreate() {
    if (navigationButton) navigationButton->onClick.Add(this, &UINavigationTrigger::OnClick);
}

}  // namespace pelora
