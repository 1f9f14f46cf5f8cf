#include "definitions/load_definitions.h"

#include <fmt/ranges.h>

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
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

template <class... Assets>
void Load() {
    (Assets::Ins(), ...);
}

int IdOfProfile(std::string_view name) {
    if (const ProfileConfig* profile = Profiles::Ins().Find(name)) return profile->id;
    const std::vector<std::string> known = ListExt::Map(Profiles::Ins().profiles, &ProfileConfig::name);
    throw ContentError(fmt::format("There is no profile \"{}\"; there are: {}", name, fmt::join(known, ", ")));
}

}  // namespace

void LoadDefinitions(std::string_view profileName) {
    Load<GlobalConfig, Profiles, ThirdPartyConfig, GameDefinitionAsset, UserPropertyAsset, ItemAsset, LayerAsset,
         QuestAsset, RewardAsset, ShopAsset, IAPPackageAsset, GatchaAsset, ArenaAsset, AchievementAsset, ChestAsset,
         StatProgressAsset, UnlockContentAsset, OnlineRewardAsset>();
    if (!profileName.empty()) GlobalConfig::Ins().selectedProfileId = IdOfProfile(profileName);
    GlobalConfig::Ins().SelectProfile();
    World::Current().Provide<FoundationSettings>(std::make_unique<ConfiguredSettings>());
}

}  // namespace pelora
