/*
 * Gathers the configuration assets behind one include and offers a single walk over them, so that
 * code which treats them all alike needs no list of its own.
 */
#pragma once

#include "definitions/features/achievement_asset.h"
#include "definitions/features/gatcha_asset.h"
#include "definitions/features/stat_progress_asset.h"
#include "definitions/features/unlock_content_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/game/navigation_asset.h"
#include "definitions/items/item_asset.h"
#include "definitions/layers/layer_asset.h"
#include "definitions/rewards/reward_asset.h"
#include "definitions/settings/global_config.h"
#include "definitions/settings/third_party_config.h"

namespace pelora {

/// Calls `visit` with each configuration asset of this layer, loading it if need be.
void ForEachDefinitionAsset(auto visit) {
    // The fold over the comma operator calls the same `visit` object for each type in the order
    // listed, GlobalConfig first and NavigationAsset last. An asset type that is not listed here
    // is not visited.
    [&]<class... Assets>() {
        (visit(Assets::Ins()), ...);
    }.template
    operator()<GlobalConfig, Profiles, ThirdPartyConfig, GameDefinitionAsset, UserPropertyAsset, ItemAsset, LayerAsset,
               QuestAsset, RewardAsset, ShopAsset, IAPPackageAsset, GatchaAsset, ArenaAsset, AchievementAsset,
               ChestAsset, StatProgressAsset, UnlockContentAsset, OnlineRewardAsset, NavigationAsset>();
}

}  // namespace pelora
