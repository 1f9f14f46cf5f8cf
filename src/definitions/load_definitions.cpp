#include "definitions/load_definitions.h"

#include "definitions/features/achievement_asset.h"
#include "definitions/features/gatcha_asset.h"
#include "definitions/features/stat_progress_asset.h"
#include "definitions/features/unlock_content_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/items/item_asset.h"
#include "definitions/layers/layer_asset.h"
#include "definitions/rewards/reward_asset.h"
#include "definitions/settings/global_config.h"
#include "definitions/settings/third_party_config.h"

namespace pelora {
namespace {

template <class... Assets>
void Load() {
    (Assets::Ins(), ...);
}

}  // namespace

void LoadDefinitions() {
    Load<GlobalConfig, Profiles, ThirdPartyConfig, GameDefinitionAsset, UserPropertyAsset, ItemAsset, LayerAsset,
         QuestAsset, RewardAsset, ShopAsset, IAPPackageAsset, GatchaAsset, ArenaAsset, AchievementAsset, ChestAsset,
         StatProgressAsset, UnlockContentAsset, OnlineRewardAsset>();
    GlobalConfig::Ins().SelectProfile();
    World::Current().Provide<FoundationSettings>(std::make_unique<ConfiguredSettings>());
}

}  // namespace pelora
