/*
 * Fuzzes the loading of what is stored of a player: a save entry for each user-data class, the
 * cloud document, and the journal that the device keeps of it. A short connected game first gives
 * real samples, in a world of its own. The targets then share a second world with the services
 * alone, so each run forgets the player before it stores its bytes. It loads them by way of the
 * game's classes, uses and saves the data, and ends with Finish.
 */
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
#include "userdata/remote/update_journal.h"

namespace pelora::fuzz {
namespace {

constexpr char kCloudDocument[] = "CloudDocument";
constexpr char kCloudJournal[] = "CloudJournal";
constexpr char kCloudJournalOffline[] = "CloudJournalOffline";

// Calls the visitor once for each class, in the order given. The class is a template argument, so
// a visitor is a lambda written as `[]<class T>()`.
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
    // Clears the flags ahead of DeleteAll; a class for which Find gives null has none to clear.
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
    // Each call is compiled only for a class that has the method, so one template serves them all.
    // UpdateNewDayLogin is tried without an argument first, then with null. Save comes last, to
    // write what the updates have changed.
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
    // The bytes must be stored before Use asks for the instance, under the encoded class name and
    // with the game's own password, or the class would not find them.
    const std::string entry = LocalData::EncodeString(ShortClassName(typeid(T)));
    Service<SaveStore>().Save(entry, bytes, GlobalConfig::Ins().savePassword);
    Use<T>();
    sandbox.Finish();
}

void LoadTheDocument(Sandbox& sandbox, const std::string& userId) {
    // The updaters are made before the document is fetched; a class without CreateRemoteUpdater is
    // passed over.
    ForEachClass([]<class T>() {
        if constexpr (requires { T::Ins().CreateRemoteUpdater(); }) T::Ins().CreateRemoteUpdater();
    });
    sandbox.Await(RemoteDataManager::GetOrCreate<FirestoreUserData>(FirestoreUserData::kCollection, userId));
}

void ReadCloudDocument(Sandbox& sandbox, const std::string& bytes) {
    try {
        const Json fields = Json::Parse(bytes);
        // Bytes that are no JSON object end the run here or in the catch, before the player is
        // forgotten. A JsonError while the document is stored or loaded also counts as a refusal.
        if (!fields.IsObject()) return;
        ForgetThePlayer();
        const std::string userId = Service<CloudAuth>().CurrentUser().value().userId;
        sandbox.Await(Service<DocumentStore>().Set(PlayerDocument(userId), fields));
        LoadTheDocument(sandbox, userId);
    } catch (const JsonError&) {
        return;
    }
    // Stands outside the try: once the document has loaded, a JsonError from using it is no longer
    // a refusal and leaves the function.
    ForEachClass([]<class T>() { Use<T>(); });
    sandbox.Finish();
}

/// What the device kept of the document, over the document that the short game left, as a connected start finds it:
/// after a connected run, or after a run without the cloud.
void ReadCloudJournal(Sandbox& sandbox, const Json& document, const std::string& bytes, bool offline) {
    ForgetThePlayer();
    const std::string userId = Service<CloudAuth>().CurrentUser().value().userId;
    const DocumentPath path = PlayerDocument(userId);
    sandbox.Await(Service<DocumentStore>().Set(path, document));
    // Keep must come before Save, since a fresh journal kept afterwards could replace the bytes
    // under test.
    remotedata::UpdateJournal::Keep(path, remotedata::UpdateJournal::Fresh(document), true);
    Service<SaveStore>().Save(remotedata::UpdateJournal::EntryOf(path), bytes, GlobalConfig::Ins().savePassword);
    if (offline) remotedata::UpdateJournal::KeepOffline();
    LoadTheDocument(sandbox, userId);
    ForEachClass([]<class T>() { Use<T>(); });
    // Comes after each class has been used and saved, and before Finish, so that an exception
    // logged here still counts against this run.
    RemoteDataManager::Update();
    sandbox.Finish();
}

/// The journal of the short game, with a change of each kind that did not arrive, and one that an earlier version kept.
void AddJournals(Target& target, const Json& document, const Json& journal) {
    Json owing = journal;
    // These updates have an `add` below and above zero, a plain number, a flag deep in the
    // document, and below an empty object for a whole group.
    owing["changes"].Append(Json::Parse(R"({"upload": 0, "updates": [{"path": "Currencies.102", "add": -400},
        {"path": "Stats.1815904930", "add": 1}, {"path": "Stats.735774451", "value": 5},
        {"path": "Stores.2100.Packages.2101.Active", "value": false}]})"));
    owing["changes"].Append(Json::Parse(R"({"upload": 2, "updates": [{"path": "QuestGroups", "value": {}}]})"));
    // Has no `changes` list, and gives whole values where the others may add. Currencies.102 is
    // 1005 in `sent` and 905 in `updates`, so the one applied last shows in the result.
    const Json earlier = Json::Object({{"confirmed", document},
                                       {"updates", Json::Object({{"Currencies.102", 905}})},
                                       {"sent", Json::Array({Json::Object({{"Currencies.102", 1005}})})}});
    for (const Json& kept : {journal, owing, earlier}) {
        target.AddSample(kCloudJournal, kept.Dump());
        target.AddSample(kCloudJournalOffline, kept.Dump());
    }
}

/// Gives the document that it left.
Json AddSamplesOfAShortGame(Target& target) {
    // This world ends with the function; only sample texts and the document outlive it.
    Sandbox sandbox;
    Driver& driver = sandbox.StartGame("connected");
    for (const char* command : {"start", "play 6", "wait 1"}) driver.Execute(command);
    // The sample's name must be the one that SaveEntries gives the target of the class.
    ForEachClass(
        [&]<class T>() { target.AddSample(ShortClassName(typeid(T)), ToJson(T::Ins(), JsonForm::Save).Dump()); });
    const DocumentPath path = PlayerDocument(UserData::UserId());
    // Throws if the game left no document, so the set-up cannot go on without a sample.
    const Json document = sandbox.Await(Service<DocumentStore>().Get(path)).value();
    target.AddSample(kCloudDocument, document.Dump());
    AddJournals(target, document,
                Json::Parse(Service<SaveStore>().Load(remotedata::UpdateJournal::EntryOf(path),
                                                      GlobalConfig::Ins().savePassword)));
    return document;
}

}  // namespace

Target SaveEntries() {
    Target target;
    const Json document = AddSamplesOfAShortGame(target);

    const auto sandbox = std::make_shared<Sandbox>();
    sandbox->StartServices("connected");
    // The cloud targets take the value of CurrentUser, which would throw if nobody were signed in.
    sandbox->Await(Service<CloudAuth>().SignInAnonymously());
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_unique<Firestore>());
    ForEachClass([&]<class T>() {
        target.Add(ShortClassName(typeid(T)), [sandbox](const std::string& bytes) { ReadEntry<T>(*sandbox, bytes); });
    });
    target.Add(kCloudDocument, [sandbox](const std::string& bytes) { ReadCloudDocument(*sandbox, bytes); });
    // Both journal targets get the same samples and differ only in whether KeepOffline runs before
    // the load. Each holds its own copy of the document, which it stores anew in every run.
    for (const bool offline : {false, true}) {
        target.Add(offline ? kCloudJournalOffline : kCloudJournal,
                   [sandbox, document, offline](const std::string& bytes) {
                       ReadCloudJournal(*sandbox, document, bytes, offline);
                   });
    }
    return target;
}

}  // namespace pelora::fuzz
