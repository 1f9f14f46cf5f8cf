#include "app/scenes.h"

#include "app/boot_scene.h"
#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/view.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/quests/views/quests_layout.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

void BuildMainScene(Node& scene) {
    Node& view = scene.AddChild("MainView");
    view.Add<Canvas>();
    view.Add<View>().showOn = {"GoToMain"};
    theme::Surface(view, "scenes/bakery");
    AddQuestProgressDrawer(scene);
    scene.AddChild("TriggeredOffers").Add<TriggeredOfferPresenter>();
}

}  // namespace

void RegisterScenes() {
    Templates::Ins().Add(TemplateKind::Scene, kBootScene, BuildBootScene);
    Templates::Ins().Add(TemplateKind::Scene, kMainScene, BuildMainScene);
}

}  // namespace pelora
