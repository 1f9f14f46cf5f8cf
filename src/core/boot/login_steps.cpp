/*
 * Opens the player's cloud document, runs the daily login and applies what depends on the player,
 * each as a boot step. The first two do their work in a coroutine that calls `Complete` at its
 * end, so the boot waits for them. They differ on failure: the document is tried again until it
 * opens, while a failed login is logged and passed over.
 */
#include "core/boot/login_steps.h"

#include "analytics/tracking_manager.h"
#include "core/core_handler.h"
#include "core/store/game_updator.h"
#include "core/tutorial/user_tutorial.h"
#include "definitions/settings/global_config.h"
#include "engine/routines/wait.h"
#include "engine/ui/button.h"
#include "foundation/audio/mixer_volume.h"
#include "progression/arena/user_arena.h"
#include "progression/offers/user_store.h"
#include "progression/online_rewards/user_online_reward.h"
#include "progression/quests/user_quest.h"
#include "progression/shops/user_shop.h"
#include "progression/tracks/user_progress.h"
#include "social/invites/game_social.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr double kSyncDelay = 0.2;

/// The document is merged into the classes in this order.
void CreateRemoteUpdaters() {
    UserCurrency::Ins().CreateRemoteUpdater();
    UserData::Ins().CreateRemoteUpdater();
    UserProgress::Ins().CreateRemoteUpdater();
    UserInventory::Ins().CreateRemoteUpdater();
    UserQuest::Ins().CreateRemoteUpdater();
    UserShop::Ins().CreateRemoteUpdater();
    UserOnlineReward::Ins().CreateRemoteUpdater();
    UserArena::Ins().CreateRemoteUpdater();
    UserStore::Ins().CreateRemoteUpdater();
    UserTutorial::Ins().CreateRemoteUpdater();
}

Task<> OpenPlayerDocument() {
    co_await RemoteDataManager::GetOrCreate<FirestoreUserData>(FirestoreUserData::kCollection, UserData::UserId());
}

void ReportClick(Button& button, ButtonAction action) {
    // Only clicks are reported, and those of the "General" category are left out.
    if (action != ButtonAction::Click || button.category == "General") return;
    TrackingManager::OnButtonClick(button.category, button.Name());
}

}  // namespace

void SyncRemoteData::OnStep() {
    if (GlobalConfig::Ins().StoreRemoteData()) {
        Sync();
    } else {
        Complete();
    }
}

Task<> SyncRemoteData::Sync() {
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_unique<Firestore>());
    // The factory and the updaters have to be in place before the document is opened, since it is
    // merged through them.
    CreateRemoteUpdaters();
    co_await UnscaledSeconds(kSyncDelay);
    // Hands over the function and not a running task, so that each attempt opens the document
    // afresh.
    co_await KeepTrying(OpenPlayerDocument);
    Complete();
}

Task<> UpdateUserLogin::LogIn() {
    // Has to precede the login: `Init` attaches the hub's login pass to the profile's `onLogin`,
    // and without it the features would not hear of the day.
    CoreHandler::Ins().Init();
    try {
        co_await CoreHandler::Ins().DoLogin();
    } catch (const std::exception& error) {
        Log::Error("The daily login failed: {}", error.what());
    }
    Complete();
}

void UpdatePostLogin::OnStep() {
    if (!UserData::MusicOn()) MixerVolume::ToMute(MixerVolume::MusicParam(), 0);
    if (!UserData::SfxOn()) MixerVolume::ToMute(MixerVolume::SfxParam(), 0);
    // Tied to the world and not to this step, so that clicks are still reported when the boot
    // scene has gone.
    Button::OnAnyAction().Add(World::Current(), ReportClick);
    GameSocial::CheckRewardByInviteLink();
    GameUpdator::Ins().CheckForUpdate();
    Complete();
}

}  // namespace pelora
