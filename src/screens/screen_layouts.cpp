#include "screens/screen_layouts.h"

#include "board/state/game_configs.h"
#include "ui/theme/containers.h"

namespace pelora {

Node& AddViewContent(Node& view) {
    return theme::Box(view, "Content").Fill({0, 0, 0, GameConfig::Ins().BannerAdsHeight});
}

}  // namespace pelora
