#include "app/scenes.h"

#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/view.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

void BuildBootScene(Node& scene) {
    Node& splash = scene.AddChild("SplashView");
    splash.Add<Canvas>();
    splash.Add<View>().startsShown = true;
    theme::SplashLook(theme::Box(splash));
}

}  // namespace

void RegisterScenes() {
    Templates::Ins().Add(TemplateKind::Scene, kBootScene, BuildBootScene);
}

}  // namespace pelora
