/*
 * Ties each scene's name to the function that builds it, for opening scenes by name.
 */
#include "app/scenes.h"

#include "app/boot_scene.h"
#include "app/main_scene.h"
#include "engine/core/template.h"

namespace pelora {

void RegisterScenes() {
    Templates::Ins().Add(TemplateKind::Scene, kBootScene, BuildBootScene);
    Templates::Ins().Add(TemplateKind::Scene, kMainScene, BuildMainScene);
}

}  // namespace pelora
