/*
 * Assembles the main scene: shared services first, then the handlers, the playing field, the
 * views, and last the quest drawer and the triggered offers.
 */
#include "app/main_scene.h"

#include "board/gameplay_layout.h"
#include "board/input/game_broker.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/quests/views/quests_layout.h"
#include "screens/flow/damaged_data_popup.h"
#include "screens/flow/game_screens.h"
#include "screens/flow/ingame_show_handler.h"
#include "screens/flow/no_internet_popup.h"
#include "screens/gifts/gifts_layout.h"
#include "screens/screen_layouts.h"
#include "screens/settings/mixer_controller.h"

namespace pelora {

void BuildMainScene(Node& scene) {
    // Provided before anything is built, so that the field and the views below can already find
    // it.
    World::Current().Provide<BoardScreens>(std::make_unique<GameScreens>());
    // The result is dropped; only the call itself matters here.
    MixerController::Ins();
    AddHaptics(scene.AddChild("Haptics"));
    scene.AddChild("InternetHandler").Add<InternetHandler>();
    scene.AddChild("DamagedDataHandler").Add<DamagedDataHandler>();

    // Built ahead of `IngameShowHandler`, which is given the group.
    const GameplayGroup field = BuildGameplayGroup(scene, Pickups());
    scene.AddChild("IngameShowHandler").Add<IngameShowHandler>(field);
    BuildMainView(scene.AddChild("MainView"));
    BuildIngameView(scene.AddChild("IngameView"));

    AddQuestProgressDrawer(scene);
    scene.AddChild("TriggeredOffers").Add<TriggeredOfferPresenter>();
}

}  // namespace pelora
