/*
 * Gathers the register functions of the separate layouts into one call. `ComposeGame` makes it
 * after the definitions and services are in place and before it opens the first scene. A further
 * group of things found by name gets its call here.
 */
#include "app/registries.h"

#include "app/scenes.h"
#include "core/tutorial/tutorial_layout.h"
#include "progression/achievements/views/achievements_layout.h"
#include "progression/arena/views/battle_pass_layout.h"
#include "progression/gacha/views/gacha_layout.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/online_rewards/views/online_rewards_layout.h"
#include "progression/quests/views/quests_layout.h"
#include "progression/shops/views/shops_layout.h"
#include "progression/tracks/views/tracks_layout.h"
#include "screens/collection/collection_layout.h"
#include "screens/gifts/gifts_layout.h"
#include "screens/screen_layouts.h"
#include "screens/shop/offer_layout.h"
#include "screens/shop/shop_layout.h"
#include "screens/tasks/tasks_layout.h"
#include "social/accounts/accounts_layout.h"

namespace pelora {

void FillRegistries() {
    // Adds the builders of both scenes. `kBootScene` is opened by name as soon as `FillRegistries`
    // has returned, and `kMainScene` is what the boot loader goes on to.
    RegisterScenes();
    RegisterRunPopups();
    RegisterSettingPopups();
    RegisterBattlePassTemplates();
    RegisterTrackTemplates();
    RegisterPerkPopups();
    RegisterCollectionPopup();
    RegisterStorePopup();
    RegisterOfferPopups();
    RegisterDailyTaskTemplates();
    RegisterShopTemplates();
    RegisterGachaTemplates();
    RegisterAchievementTemplates();
    RegisterOnlineRewardTemplates();
    RegisterQuestTemplates();
    RegisterOfferTemplates();
    RegisterTutorialWidgets();
    RegisterAccountPopups();
}

}  // namespace pelora
