#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_save_data.h"
#include "core/tutorial/user_tutorial.h"
#include "definitions/settings/global_config.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/sandbox.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/document_store.h"
#include "platform/save_store.h"
#include "progression/achievements/user_achievement.h"
#include "progression/arena/user_arena.h"
#include "progression/gacha/user_gatcha.h"
#include "progression/offers/user_store.h"
#include "progression/online_rewards/user_online_reward.h"
#include "progression/quests/user_quest.h"
#include "progression/shops/user_shop.h"
#include "progression/tracks/user_progress.h"
#include "social/invites/user_social_data.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora::fuzz {
namespace {

constexpr char kCloudDocument[] = "CloudDocument";

template <class... Classes>
void ForEachOf(auto visit) {
    (visit.template operator()<Classes>(), ...);
}

/// A new user-data class is added here.
void ForEachClass(auto visit) {
    ForEachOf<UserCurrency, UserData, UserProgress, UserInventory, UserQuest, UserShop, UserOnlineReward, UserArena,
              UserStore, UserTutorial, UserGatcha, UserAchievement, UserSocialData, UserSaveData, UserBoardSaveData,
              UserCollectionSaveData, SelectBoosterLocalData>(visit);
}

DocumentPath PlayerDocument(std::string userId) {
    return {FirestoreUserData::kCollection, std::move(userId)};
}

/// Costs a fraction of a new world, which would have to read all definitions again.
void ForgetThePlayer() {
    RemoteDataManager::CleanUp();
    ForEachClass([]<class T>() {
        if (T* data = LocalData::Find<T>()) data->preventDelete = false;
    });
    LocalData::DeleteAll();
}

/// What has been read must also bear a login, and being saved again.
template <class T>
void Use() {
    T& data = T::Ins();
    if constexpr (requires { data.UpdateLogin(); }) data.UpdateLogin();
    if constexpr (requires { data.UpdateNewDayLogin(); }) {
        data.UpdateNewDayLogin();
    } else if constexpr (requires { data.UpdateNewDayLogin(nullptr); }) {
        data.UpdateNewDayLogin(nullptr);
    }
    if constexpr (requires { data.UpdateSeason(); }) data.UpdateSeason();
    data.Save();
}

template <class T>
void ReadEntry(Sandbox& sandbox, const std::string& bytes) {
    ForgetThePlayer();
    const std::string entry = LocalData::EncodeString(ShortClassName(typeid(T)));
    Service<SaveStore>().Save(entry, bytes, GlobalConfig::Ins().savePassword);
    Use<T>();
    sandbox.Finish();
}

void ReadCloudDocument(Sandbox& sandbox, const std::string& bytes) {
    try {
        const Json fields = Json::Parse(bytes);
        if (!fields.IsObject()) return;
        ForgetThePlayer();
        const std::string userId = Service<CloudAuth>().CurrentUser().value().userId;
        sandbox.Await(Service<DocumentStore>().Set(PlayerDocument(userId), fields));
        ForEachClass([]<class T>() {
            if constexpr (requires { T::Ins().CreateRemoteUpdater(); }) T::Ins().CreateRemoteUpdater();
        });
        sandbox.Await(RemoteDataManager::GetOrCreate<FirestoreUserData>(FirestoreUserData::kCollection, userId));
    } catch (const JsonError&) {
        return;
    }
    ForEachClass([]<class T>() { Use<T>(); });
    sandbox.Finish();
}

void AddSamplesOfAShortGame(Target& target) {
    Sandbox sandbox;
    Driver& driver = sandbox.StartGame("connected");
    for (const char* command : {"start", "play 6", "wait 1"}) driver.Execute(command);
    ForEachClass(
        [&]<class T>() { target.AddSample(ShortClassName(typeid(T)), ToJson(T::Ins(), JsonForm::Save).Dump()); });
    const auto document = sandbox.Await(Service<DocumentStore>().Get(PlayerDocument(UserData::UserId())));
    target.AddSample(kCloudDocument, document.value().Dump());
}

}  // namespace

Target SaveEntries() {
    Target target;
    AddSamplesOfAShortGame(target);

    const auto sandbox = std::make_shared<Sandbox>();
    sandbox->StartServices("connected");
    sandbox->Await(Service<CloudAuth>().SignInAnonymously());
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_unique<Firestore>());
    ForEachClass([&]<class T>() {
        target.Add(ShortClassName(typeid(T)), [sandbox](const std::string& bytes) { ReadEntry<T>(*sandbox, bytes); });
    });
    target.Add(kCloudDocument, [sandbox](const std::string& bytes) { ReadCloudDocument(*sandbox, bytes); });
    return target;
}

}  // namespace pelora::fuzz
