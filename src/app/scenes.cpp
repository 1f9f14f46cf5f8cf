#include "app/scenes.h"

#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/screens/view.h"

namespace pelora {
namespace {

void BuildBootScene(Node& scene) {
    Node& splash = scene.AddChild("SplashView");
    splash.Add<Canvas>();
    splash.Add<View>().startsShown = true;
    splash.Add<Image>(Sprite("scenes/splash"));
    splash.AddChild("logo").Add<Image>(Sprite("scenes/logo")).SetNativeSize();
}

}  // namespace

void RegisterScenes() {
    Templates::Ins().Add(TemplateKind::Scene, kBootScene, BuildBootScene);
}

}  // namespace pelora
