/*
 * Boots the whole application and checks that it reaches the main scene, who the player is by
 * then, and what happens when the cloud fails, stalls or has no user. Launching leaves the boot
 * still to be run, so a test places its faults or changes the profile in between and then runs
 * time or settles. The fault points also count calls, which shows retries and connection checks.
 */
#include <clocale>

#include "core/boot/authenticate_user.h"
#include "core/boot/boot_loader.h"
#include "core_test.h"
#include "definitions/settings/global_config.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "foundation/audio/mixer_volume.h"
#include "platform/local/faults.h"
#include "platform/local/local_notifications.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using testing::MatchesRegex;

class BootTest : public CoreTest {
protected:
    static bool InMainScene() { return Scenes::Ins().CurrentName() == "Main"; }
    static Currency& Coins() { return *UserCurrency::Get(CurrencyDefinition::kCoin); }

    // Edits the selected profile in place, so it has to be called after the launch and before the
    // frames that read it. The lookup is dereferenced unchecked: the selected profile must exist.
    static void ChangeProfile(const std::function<void(ProfileConfig&)>& change) {
        change(*FindById(Profiles::Ins().profiles, GlobalConfig::Ins().selectedProfileId));
    }
};

TEST_F(BootTest, ReachesTheMainSceneQuicklyAndSilentlyWithEitherProfile) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        connected ? LaunchConnected() : Launch();
        EXPECT_TRUE(RunUntil(InMainScene, 1));
        RunSeconds(30);
        EXPECT_FALSE(Log::Enabled());
        EXPECT_FALSE(SceneRoot().FindChild("FPS Display"));
        for (const Log::Line& line : Log::History()) EXPECT_LT(line.level, Log::Level::Warning) << line.text;
        EXPECT_EQ(Reported("boot_completed"), 1);
        EXPECT_EQ(Reported("auth_success"), connected ? 1 : 0);
        // At least six pings in about thirty seconds, so the connection is checked every five
        // seconds or so even after the boot.
        EXPECT_GE(Faults::Ins().Count("http.send/ping"), 6) << "nobody watches the connection";
        EXPECT_FALSE(Shows("100%")) << "the splash is still there";
    }
}

TEST_F(BootTest, AnOfflinePlayerGetsAnIdOnce) {
    Boot();
    const std::string id = UserData::UserId();
    const std::string code = UserData::ProfileId();
    EXPECT_THAT(id, MatchesRegex("[A-Z]{12}"));
    EXPECT_THAT(code, MatchesRegex("[A-Z0-9]{6}"));
    // The second run must find the stored id and code instead of drawing new ones.
    Restart();
    EXPECT_EQ(UserData::UserId(), id);
    EXPECT_EQ(UserData::ProfileId(), code);
}

TEST_F(BootTest, AConnectedPlayerTakesTheCloudsIdAndTheTickKeepsTheDocumentAhead) {
    LaunchConnected();
    Drive("settle");
    EXPECT_EQ(UserData::UserId(), Service<CloudAuth>().CurrentUser()->userId);
    EXPECT_FALSE(UserData::Linked());
    Coins().AddValue(77);
    const double coins = Coins().Value();
    // Nothing is paused or closed here, so the coins can outlive the next boot only if the running
    // tick has saved them within this time.
    RunSeconds(0.6);

    Boot();
    EXPECT_EQ(Coins().Value(), coins);
}

TEST_F(BootTest, WithRemoteStorageItWaitsForTheCloudAndTheDocument) {
    for (const char* call : {"cloud.check", "cloud.documents"}) {
        SCOPED_TRACE(call);
        LaunchConnected();
        Faults::Ins().Fail(call);
        EXPECT_FALSE(RunUntil(InMainScene, 5));
        EXPECT_TRUE(Shows("Trying again"));
        // Taken as a starting point, since the number of tries so far depends on the call. Three
        // more in 6.2 seconds means one about every two seconds.
        const int attempts = Faults::Ins().Count(call);
        RunSeconds(6.2);
        EXPECT_EQ(Faults::Ins().Count(call), attempts + 3);

        Faults::Ins().Clear();
        // Clearing the faults is enough: the waiting boot carries on by its own retries, without a
        // new launch.
        EXPECT_TRUE(RunUntil(InMainScene, 4));
        EXPECT_TRUE(RemoteDataManager::Find<FirestoreUserData>());
        EXPECT_EQ(Local<LocalNotifications>().Channels().size(), 1);
    }
}

TEST_F(BootTest, WithoutRemoteStorageAFailedCloudLeavesTheOfflinePlayer) {
    LaunchConnected();
    // With all three switched off, nothing in the profile depends on the cloud, so the boot may go
    // on without it.
    ChangeProfile(
        [](ProfileConfig& profile) { profile.storeRemoteData = profile.syncDate = profile.syncArena = false; });
    Faults::Ins().Fail("cloud.check");
    EXPECT_TRUE(RunUntil(InMainScene, 2));
    // The connected profile ends up with the twelve-letter id of an offline player, and the
    // notification channels show that the cloud's clients were not started.
    EXPECT_THAT(UserData::UserId(), MatchesRegex("[A-Z]{12}"));
    EXPECT_TRUE(Local<LocalNotifications>().Channels().empty());
}

TEST_F(BootTest, DoesNotWaitForASlowCloudWhoseClientsStartLater) {
    Launch();
    Faults::Ins().Stall("cloud.check");
    Drive("settle");
    // The main boot is done while the check still hangs. When it is released, the clients start
    // late and register their channel.
    EXPECT_TRUE(Local<LocalNotifications>().Channels().empty());
    Faults::Ins().Clear();
    RunSeconds(0.2);
    EXPECT_TRUE(Local<LocalNotifications>().Channels().contains("default_channel"));
}

TEST_F(BootTest, AFailedDailyLoginIsLoggedAndTheBootGoesOn) {
    LaunchConnected();
    // The exception from a listener must be caught and logged around the login, or it would end
    // the boot.
    UserData::Ins().onLogin.Add(*this, [](bool) { throw std::runtime_error("no calendar"); });
    EXPECT_TRUE(RunUntil(InMainScene, 2));
    EXPECT_TRUE(Logged("The daily login failed: no calendar"));
}

TEST_F(BootTest, AsksForASignInWhenThereIsNoUserOrAnUnverifiedOne) {
    for (const char* event : {"auth_failed", "auth_required"}) {
        SCOPED_TRACE(event);
        // Sets the profile by hand, because LaunchConnected brings a player who authenticates
        // successfully.
        options.launch.profile = "connected";
        Launch();
        if (event == std::string_view("auth_failed")) Service<CloudAuth>().CreateUser("ann@example.com", "sprinkles");
        int asked = 0;
        // Attached after the launch, since the component has to be in the scene, and before the
        // time in which the boot asks.
        FindInScene<AuthenticateUser>()->requireAuthEvent.Set(*this, [&] { ++asked; });

        EXPECT_FALSE(RunUntil(InMainScene, 3));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Reported(event), 1);
        // Holds in both cases, so the unverified user has been signed out again.
        EXPECT_FALSE(Service<CloudAuth>().CurrentUser());
    }
}

TEST_F(BootTest, MutesWhatWasSwitchedOffAndReportsClicksThatHaveACategory) {
    Launch();
    // Changed before the boot settles, so the boot has to apply the stored switch to the mixer.
    // Effects stay audible, which shows that the two are muted separately.
    UserData::SetMusicOn(false);
    Drive("settle");
    EXPECT_EQ(MixerVolume::GetVolume(MixerVolume::MusicParam()), -80);
    EXPECT_GT(MixerVolume::GetVolume(MixerVolume::SfxParam()), -80);

    Button& button = Node::Create("buyBtn").Add<Button>();
    button.Click();
    EXPECT_EQ(Reported("btn_click"), 0);
    button.category = "Shop";
    button.Click();
    EXPECT_EQ(Reported("btn_click"), 1);
}

TEST_F(BootTest, PutsTheNumberFormatBackToThePlainOne) {
    // Must succeed for the test to mean anything: a locale that cannot be set leaves the old one,
    // and the check below would pass without the boot doing a thing.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C.UTF-8"));
    Boot();
    // A null locale only asks for the current one and changes nothing.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
}  // namespace pelora
