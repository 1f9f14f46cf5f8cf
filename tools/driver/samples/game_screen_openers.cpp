/*
 * Registers showroom openers for two views, which are reached by sending the game's own screen
 * events, and for two popups, which need a player level or a booster first.
 */
#include "driver/samples/game_screen_openers.h"

#include "board/state/user_property.h"
#include "driver/samples/showroom.h"
#include "engine/screens/messages.h"
#include "screens/run/use_booster_popup.h"
#include "screens/screen_events.h"
#include "screens/tasks/daily_task_manager.h"
#include "screens/tasks/daily_task_views.h"

namespace pelora {

void AddGameScreenOpeners() {
    Showroom& showroom = Showroom::Ins();
    showroom.SetOpener("MainView", [] { GameEvents::Send(ScreenEvents::kBackToMain); });
    showroom.SetOpener("IngameView", [] { GameEvents::Send(ScreenEvents::kGoToIngame); });
    // Raises the level but never lowers it: with an unlock level of 5, a player at 3 is set to 5
    // and one at 8 stays at 8. This has to happen before Show.
    showroom.SetOpener(DailyTaskPopup::kName, [] {
        // Below this level the player holds no tasks to show.
        if (const int level = DailyTaskManager::LevelUnlock(); UserProperty::Level() < level)
            UserProperty::SetLevel(level);
        DailyTaskPopup::Show();
    });
    showroom.SetOpener(UseBoosterPopup::kName, [] {
        // Dereferenced at once, so the booster config must contain this id.
        const BoosterData& hammer = *BoostersConfig::Ins().FindBoosterById(UserProperty::kBoosterHammer);
        UseBoosterPopup::Show(hammer, hammer.Description, false);
    });
}

}  // namespace pelora
