/*
 * Checks how FirebaseManager starts and what it offers afterwards: consent, identity tokens and
 * short links. The fixture subscribes to the outcome events before the start and writes them into
 * one list, so a test can compare their order as well as their number. Analytics settings are
 * copied at the moment of readiness. Restart sets the world up again with an empty record, which
 * lets one test go through several starts.
 */
#include "cloud/consent_info_updator.h"
#include "cloud/firebase_manager.h"
#include "platform/local/backend/local_cloud_client.h"
#include "platform/local/backend/local_sinks.h"
#include "platform/local/local_native_bridge.h"
#include "platform/preferences.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CloudStartupTest : public PlatformTest {
protected:
    void SetUpWorld() override {
        heard.clear();
        FirebaseManager::onInitialized().Add(*this, [this] {
            heard.push_back("ready");
            // Copied inside the handler, so the tests prove what was configured before the
            // announcement and not what was added later.
            settingsWhenReady = Local<LocalAnalytics>().CurrentSettings();
        });
        FirebaseManager::onInitializeFailed().Add(*this, [this] { heard.push_back("failed"); });
        FirebaseManager::OnTokenReceived().Add(*this, [this](std::string) { heard.push_back("push token"); });
    }

    void Start() {
        FirebaseManager::Init();
        // Init itself must not raise an outcome; the events come in the frames that follow.
        EXPECT_TRUE(heard.empty());
        RunFrames(5);
    }

    std::vector<std::string> heard;
    LocalAnalytics::Settings settingsWhenReady;
};

TEST_F(CloudStartupTest, ConfiguresAnalyticsThenAnnouncesItselfThenBeginsMessaging) {
    // Consent given before Init has to be kept and applied during the start, since the settings
    // are captured at readiness.
    FirebaseManager::UpdateConsentStatus(true, true, false, false);
    Start();

    EXPECT_TRUE(FirebaseManager::Initialized());
    EXPECT_THAT(heard, ElementsAre("ready", "push token"));
    EXPECT_THAT(settingsWhenReady.userProperties,
                ElementsAre(Pair(CloudAnalytics::kAllowAdPersonalization, "False"), Pair("store", "gplay")));
    EXPECT_TRUE(settingsWhenReady.collectionEnabled);
    EXPECT_EQ(settingsWhenReady.sessionTimeout.count(), 30);
    EXPECT_THAT(Local<LocalMessaging>().Topics(), ElementsAre("generic"));
    EXPECT_TRUE(Local<LocalMessaging>().Permitted());
    EXPECT_TRUE(Logged("installation token was received"));
    // The log may say that an installation token arrived but must not contain the token.
    EXPECT_FALSE(Logged(Await(Service<CloudClient>().InstallationToken(false))));
}

TEST_F(CloudStartupTest, ACheckThatRefusesFailsOrStallsEndsInTheFailedState) {
    // The unary plus turns each lambda into a plain function pointer, giving the braced list a
    // single element type.
    for (const auto arrange : {+[] { Local<LocalCloudClient>().SetStatus(DependencyStatus::Unavailable); },
                               +[] { Faults::Ins().Fail("cloud.check"); }, +[] { Faults::Ins().Stall("cloud"); }}) {
        // Restart comes before the arrangement, which acts on the services of the new world.
        Restart();
        arrange();
        Start();
        // A stalled check never answers, so failure comes when the manager stops waiting, and that
        // can take longer than the five frames of Start.
        EXPECT_TRUE(RunUntil(FirebaseManager::Failed));
        EXPECT_FALSE(FirebaseManager::Initialized());
        EXPECT_THAT(heard, ElementsAre("failed"));
        EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Unavailable"));
    }
}

TEST_F(CloudStartupTest, FailedSideRequestsDoNotAffectTheStart) {
    // Without messaging there is no push token to hear of, but readiness is still announced.
    Faults::Ins().Fail("cloud.messaging");
    Faults::Ins().Fail("cloud.installation");
    Start();
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(CloudStartupTest, ThePurposesTextDecidesTheFourConsents) {
    using enum ConsentStatus;
    // The text is read by position. The first digit decides the first two consents. The third
    // needs the first digit and the seventh, which "111111" is too short to have. The fourth is
    // granted even with a leading 0, but not by "1110001", where the fourth to sixth digits are 0.
    const std::pair<const char*, AnalyticsConsent> cases[] = {
        {"", {Granted, Granted, Granted, Granted}},         {"1111111111", {Granted, Granted, Granted, Granted}},
        {"1000000000", {Granted, Granted, Denied, Denied}}, {"111111", {Granted, Granted, Denied, Granted}},
        {"0111111111", {Denied, Denied, Denied, Granted}},  {"1110001", {Granted, Granted, Granted, Denied}},
    };
    for (const auto& [text, consent] : cases) {
        SCOPED_TRACE(text);
        Restart();
        Service<Preferences>().SetString(kConsentPurposesKey, text);
        // Firebase starts from the end of the consent update, so the consents are known before
        // analytics is configured.
        ConsentInfoUpdator::OnUpdateCompleted().Add(*this, FirebaseManager::Init);
        ConsentInfoUpdator::Ins().UpdateConsentInfo();

        ASSERT_TRUE(RunUntil(FirebaseManager::Initialized));
        EXPECT_EQ(settingsWhenReady.consent, consent);
        EXPECT_EQ(ConsentInfoUpdator::PurposeConsentsResult().value().Valid(), *text != '\0');
    }
}

TEST_F(CloudStartupTest, OnlyAPlayerWhoIsSignedInHasAnIdentityToken) {
    EXPECT_THROW(Await(FirebaseManager::TokenAsync(false)), ServiceError);
    SignIn();
    const std::string token = Await(FirebaseManager::TokenAsync(false));
    // Passing true asks for a fresh token, so it differs from the one just handed out.
    EXPECT_NE(Await(FirebaseManager::TokenAsync(true)), token);
}

TEST_F(CloudStartupTest, AShortLinkBringsTheLongOneToAnotherDevice) {
    const std::string link = "https://example.org/?inviteby=ann";
    const std::string shortLink = Await(FirebaseManager::CreateShortLinkAsync(link, "https://go.example.org")).url;
    EXPECT_THAT(shortLink, testing::MatchesRegex("https://go.example.org/[A-Za-z0-9]{17}"));
    EXPECT_THROW(Await(FirebaseManager::CreateShortLinkAsync(link, "")), ServiceError);

    // The link is resolved on a device that did not create it, so the mapping has to live on the
    // backend. An altered link is refused and leaves no received link behind.
    SwitchDevice("friend");
    Start();
    EXPECT_THROW(Await(Service<CloudLinks>().Follow(shortLink + "x")), ServiceError);
    EXPECT_FALSE(FirebaseManager::ReceivedDynamicLink());
    Await(Service<CloudLinks>().Follow(shortLink));
    EXPECT_EQ(FirebaseManager::ReceivedDynamicLink().value().url, link);
}

}  // namespace
}  // namespace pelora
