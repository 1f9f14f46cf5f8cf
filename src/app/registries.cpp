#include "app/registries.h"

#include "app/scenes.h"
#include "core/tutorial/tutorial_layout.h"

namespace pelora {

void FillRegistries() {
    RegisterScenes();
    RegisterTutorialWidgets();
}

}  // namespace pelora
