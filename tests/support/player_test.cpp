/*
 * Brings a player up in each new world: definitions first, then the fixture's edits, then the
 * cloud if the configuration stores remote data. The profile and the user id live in the fixture
 * and so outlast the world, which is how a restart or a second device finds the same account.
 */
#include "support/player_test.h"

#include <filesystem>

#include "definitions/load_definitions.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/save_store.h"
#include "support/temp_folder.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/player_settings.h"

namespace pelora {

void PlayerTest::SetUpWorld() {
    PrepareWorld();
    LoadDefinitions(profile);
    PlayerSettings::Provide();
    EditDefinitions();
    if (GlobalConfig::Ins().StoreRemoteData()) Connect();
}

void PlayerTest::Connect() {
    // Only the first connection creates an account. A later world in which nobody is signed in, as
    // on a new device, is admitted to that same account.
    if (userId_.empty()) userId_ = SignIn();
    if (!Service<CloudAuth>().CurrentUser()) SignInAs(userId_);
    UserData::SetUserId(userId_);

    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_unique<Firestore>());
    UserData::Ins().CreateRemoteUpdater();
    UserCurrency::Ins().CreateRemoteUpdater();
    UserInventory::Ins().CreateRemoteUpdater();
    CreateUpdaters();
    if (loadsDocument) LoadDocument();
}

void PlayerTest::LoadDocument() {
    Await(RemoteDataManager::GetOrCreate<FirestoreUserData>(FirestoreUserData::kCollection, userId_));
}

void PlayerTest::Flush() {
    RemoteDataManager::Update();
    RunFrames(2);
}

void PlayerTest::ExpectWholeOrNothing(const Deed& deed) {
    const std::string first = profile;
    // Holds a copy of the whole data root, with the backend's file as well as the devices'
    // folders, so both profiles start from the same state.
    const TempFolder before;
    LocalData::SaveSoon();
    RunFrames();
    std::filesystem::copy(DataRoot(), before.Path(), std::filesystem::copy_options::recursive);
    {
        SCOPED_TRACE(first);
        PlatformTest::ExpectWholeOrNothing(deed);
    }
    // Set before the restart, because `SetUpWorld` reads it. The files are swapped while no world
    // is there to use them.
    profile = first == kOffline ? kConnected : kOffline;
    CrashAndRestart([&] {
        std::filesystem::remove_all(DataRoot());
        std::filesystem::copy(before.Path(), DataRoot(), std::filesystem::copy_options::recursive);
    });
    {
        SCOPED_TRACE(profile);
        PlatformTest::ExpectWholeOrNothing(deed);
    }
    profile = first;
    Restart();
}

Json PlayerTest::CloudDocument() {
    // A missing document gives an empty `Json` instead of an error.
    return Await(Service<DocumentStore>().Get({FirestoreUserData::kCollection, userId_})).value_or(Json());
}

Json PlayerTest::SavedEntry(std::string_view className) {
    return Json::Parse(Service<SaveStore>().Load(LocalData::EncodeString(className), GlobalConfig::Ins().savePassword));
}

}  // namespace pelora
