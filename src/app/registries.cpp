#include "app/registries.h"

#include "app/scenes.h"

namespace pelora {

void FillRegistries() {
    RegisterScenes();
}

}  // namespace pelora
