/*
 * Takes interstitial, rewarded and rewarded interstitial ads through load, show, close and reload.
 * The parameterised tests hold each pairing of network and format to the same contract, and the
 * tests after them cover choice between networks, intervals, placements and consent. Faults make
 * loads or shows fail by a dotted path, Request asks for an ad, Close ends the one on the stage,
 * and the answers collect in outcomes. Faults on the first load have to be set before Start, since
 * loading begins there.
 */
#include "ads/ads_test.h"
#include "ads/controllers/ads_controller.h"
#include "cloud/consent_info_updator.h"
#include "engine/data/calendar.h"
#include "platform/app_info.h"
#include "platform/local/local_native_bridge.h"
#include "platform/preferences.h"

namespace pelora {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// One pairing of network and format under test. The network and showEvent texts are used both in
// the expected tracking lines and in fault paths, as in ads.load.applovin.rewarded.
struct Offering {
    const char* network;
    AdsNetworkID id;
    AdsType type;
    AdFormat format;
    const char* showEvent;

    // Also serves as a number in the expectations: SizeIs(ad.Rewards()) asks for one line from a
    // rewarding format and none from an interstitial.
    bool Rewards() const { return type != INTERSTITIAL; }
    // Gives the parameterised tests their readable names, such as applovin_rewarded. GoogleTest
    // takes only letters, digits and underscores there, so both texts must keep to these.
    friend void PrintTo(const Offering& offering, std::ostream* out) {
        *out << offering.network << "_" << offering.showEvent;
    }
};

class EveryAdapterTest : public AdsTest, public testing::WithParamInterface<Offering> {
protected:
    EveryAdapterTest() : ad(GetParam()) {}
    // Leaves Start to the tests, so that each can set its faults first.
    void SetUp() override {
        AdsTest::SetUp();
        Serve(ad.type, {ad.id});
    }

    // Holds after an ad has ended in whatever way: nothing is left paused or marked as showing,
    // and the next ad is already loaded.
    void ExpectReadyAgain() {
        EXPECT_TRUE(GameRuns());
        EXPECT_FALSE(Ads::IsShowing(ad.type));
        EXPECT_TRUE(Ads::IsAvailable(ad.type));
    }

    Offering ad;
};

TEST_P(EveryAdapterTest, AWatchedAdPausesTheGameAndCompletesOnce) {
    Start();
    Stage().revenue = 0.25;
    // A scale other than 1 shows that closing the ad restores the value from before it and does
    // not simply reset it.
    Time::SetScale(0.5f);
    Request(ad.type);
    EXPECT_TRUE(Ads::IsShowing(ad.type));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::Ins().Paused());
    EXPECT_THAT(Reported(ad.showEvent), ElementsAre(fmt::format("{} ad_network='{}' placement='main' action='test'",
                                                                ad.showEvent, ad.network)));
    EXPECT_THAT(Reported("ad_revenue_sdk"), ElementsAre(HasSubstr("value=0.25 ")));

    // Watching long enough earns the reward, but the caller hears of it only when the ad is
    // closed.
    RunSeconds(LocalAds::kRewardSeconds);
    EXPECT_THAT(outcomes, IsEmpty());
    Close(ad.format);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(Reported(ad.showEvent + std::string("_complete")), SizeIs(ad.Rewards()));
    EXPECT_EQ(Time::Scale(), 0.5f);
    ExpectReadyAgain();

    // The reward of that ad must not carry over to one that is left early.
    Request(ad.type);
    Close(ad.format);
    EXPECT_THAT(outcomes, ElementsAre(true, !ad.Rewards()));
    EXPECT_THAT(Reported(ad.showEvent + std::string("_cancel")), SizeIs(ad.Rewards()));
    ExpectReadyAgain();
}

TEST_P(EveryAdapterTest, AFailedShowAnswersFalseAndLoadsAgain) {
    Start();
    Faults::Ins().Fail("ads.show", 1);
    Request(ad.type);
    EXPECT_THAT(outcomes, ElementsAre(false));
    ExpectReadyAgain();
}

TEST_P(EveryAdapterTest, WithoutFillItRetriesEveryThreeRealSeconds) {
    Faults::Ins().Fail("ads.load");
    Start();
    Request(ad.type);
    // The parentheses choose the vector's count constructor: one false for an interstitial, and no
    // entry at all for a rewarding format, whose caller is not answered when there is no ad.
    EXPECT_EQ(outcomes, std::vector<bool>(!ad.Rewards(), false));
    EXPECT_THAT(Reported(ad.showEvent + std::string("_no_fill")), SizeIs(1));

    Time::SetScale(0);
    // The game clock stands still, so only real time can drive the retries. Loads at 0, 3 and 6
    // seconds make 3, and the one due at 9 seconds falls into the later run of 3 seconds.
    RunSeconds(7);
    EXPECT_EQ(Faults::Ins().Count(fmt::format("ads.load.{}.{}", ad.network, ad.showEvent)), 3);
    Faults::Ins().Clear();
    RunSeconds(3);
    EXPECT_TRUE(Ads::IsAvailable(ad.type));
}

TEST_P(EveryAdapterTest, ARequestDuringAnAdLeavesItToItsFirstCaller) {
    Start();
    bool firstHeard = false;
    const Ads::Completion first(*this, [&](bool completed) { firstHeard = completed; });
    Ask(ad.type, "first", first);
    // Rules out the interval between interstitials as the reason for the refusal, which leaves
    // only the ad on screen.
    Ads::ForceShowInterstitial() = true;
    Request(ad.type, "second");
    RunSeconds(LocalAds::kRewardSeconds);
    Close(ad.format);
    EXPECT_TRUE(firstHeard);
    EXPECT_EQ(Ads::CustomAction(), "first");
    EXPECT_EQ(outcomes, std::vector<bool>(!ad.Rewards(), false));
    ExpectReadyAgain();
}

TEST_P(EveryAdapterTest, ACallbackThatThrowsDoesNotJamTheFormat) {
    Start();
    const Ads::Completion faulty(*this, [](bool) { throw std::runtime_error("faulty"); });
    Ask(ad.type, "test", faulty);
    Pass();
    // Has to come before Close, because the faulty callback runs when the ad ends.
    ExpectExceptions();
    Close(ad.format);
    ExpectReadyAgain();
}

// Five tests run for each of five pairings, which makes 25. A new adapter is held to the same
// contract by adding its line here.
INSTANTIATE_TEST_SUITE_P(
    , EveryAdapterTest,
    testing::Values(Offering{"applovin", APPLOVIN, INTERSTITIAL, AdFormat::Interstitial, "interstitial"},
                    Offering{"applovin", APPLOVIN, REWARDED, AdFormat::Rewarded, "rewarded"},
                    Offering{"ironsrc", IRONSRC, INTERSTITIAL, AdFormat::Interstitial, "interstitial"},
                    Offering{"ironsrc", IRONSRC, REWARDED, AdFormat::Rewarded, "rewarded"},
                    Offering{"admob", ADMOB, RWD_INTER, AdFormat::RewardedInterstitial, "reward_inter"}),
    testing::PrintToStringParamName());

TEST_F(AdsTest, TheLowestOrderThatHasAnAdShowsIt) {
    // Serve returns the entry of the last network named, so AppLovin gets order 0 and goes ahead
    // of ironSource although it is listed second.
    Serve(INTERSTITIAL, {IRONSRC, APPLOVIN}).order = 0;
    Start();
    Lines heard;
    const auto note = [&](std::string what) {
        return [&heard, what](const std::string& network, const std::string&, auto...) {
            heard.push_back(what + network);
        };
    };
    Ads::OnInterAdShowed().Add(*this, note("showed "));
    Ads::OnInterAdClicked().Add(*this, note("clicked "));
    Ads::OnInterAdLoadFailed().Add(*this, note("failed "));

    // The AppLovin ad loaded at Start is still there for the first request. Its reload after the
    // close fails, so the second request falls to ironSource.
    Faults::Ins().Fail("ads.load.applovin");
    Request(INTERSTITIAL);
    Close(AdFormat::Interstitial);
    Request(INTERSTITIAL);
    Stage().OnScreen(AdFormat::Interstitial)->Click();
    Pass();
    EXPECT_THAT(heard, ElementsAre("showed applovin", "failed applovin", "showed ironsrc", "clicked ironsrc"));
}

TEST_F(AdsTest, ListenersFollowARewardedAdButNotTheFailuresOfASelfLoadingNetwork) {
    Serve(REWARDED, {APPLOVIN, IRONSRC});
    Lines heard;
    const auto follow = [&](auto& event, std::string what) {
        event.Add(*this, [&heard, what](const std::string& network, auto...) { heard.push_back(what + network); });
    };
    follow(Ads::OnRewardedAdLoadFailed(), "failed ");
    follow(Ads::OnRewardedAdLoaded(), "loaded ");
    follow(Ads::OnRewardedAdShowed(), "showed ");
    follow(Ads::OnRewardedAdClicked(), "clicked ");
    follow(Ads::OnRewardedAdCanceled(), "left ");
    follow(Ads::OnRewardedAdCompleted(), "earned ");

    Faults::Ins().Fail("ads.load");
    Start();
    // Both networks fail, but only AppLovin's failure is passed on. The exchange also empties the
    // list for the next check.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed applovin"));
    Faults::Ins().Clear();
    RunSeconds(4);
    heard.clear();

    Request(REWARDED);
    Close(AdFormat::Rewarded);
    Request(REWARDED);
    Stage().OnScreen(AdFormat::Rewarded)->Click();
    RunSeconds(LocalAds::kRewardSeconds);
    Close(AdFormat::Rewarded);
    EXPECT_THAT(heard, ElementsAre("showed applovin", "left applovin", "loaded applovin", "showed applovin",
                                   "clicked applovin", "earned applovin", "loaded applovin"));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceUnlessForced) {
    Settings().skipAds = true;
    Serve(REWARDED, {APPLOVIN});
    Serve(INTERSTITIAL, {APPLOVIN});
    Start();
    // Moves the calendar instead of running frames. A refused request answers false straight away
    // and an accepted one only after Close, so the last outcome belongs to this request in both
    // cases. The cast turns the proxy object of vector<bool> into a plain value.
    const auto showsAfter = [&](double seconds) {
        Calendar::Ins().Skip(TimeSpan::FromSeconds(seconds));
        Request(INTERSTITIAL);
        if (Ads::IsShowing(INTERSTITIAL)) Close(AdFormat::Interstitial);
        return bool(outcomes.back());
    };
    EXPECT_FALSE(showsAfter(88)) << "the interval starts at set-up";
    // The refusal at 88 seconds does not restart the interval, so 2 more seconds reach the 90 that
    // are needed.
    EXPECT_TRUE(showsAfter(2));
    EXPECT_FALSE(showsAfter(30));
    Ads::ForceShowInterstitial() = true;
    EXPECT_TRUE(showsAfter(0));
    EXPECT_FALSE(showsAfter(50)) << "forcing counts once";

    Request(REWARDED);
    Close(AdFormat::Rewarded);
    // Without a restart by the rewarded ad, 50 + 88 = 138 seconds would have passed since the last
    // interstitial and this one would show.
    EXPECT_FALSE(showsAfter(88)) << "a rewarded ad starts it again";
    EXPECT_TRUE(showsAfter(2));
    EXPECT_THAT(Reported("interstitial_no_fill"), IsEmpty());
}

TEST_F(AdsTest, ABackupUnitStandsInAndRetriesDoNotMultiply) {
    Serve(INTERSTITIAL, {APPLOVIN}).placement2nd = "backup";
    Faults::Ins().Fail("ads.load");
    Start();
    RunSeconds(10);
    // Loads are tried at 0, 3, 6 and 9 seconds. Four rounds of two units make 8; a separate retry
    // for each failed unit would give more.
    EXPECT_EQ(Faults::Ins().Count("ads.load.applovin"), 8);

    Faults::Ins().Clear();
    Faults::Ins().Fail("ads.load.applovin.interstitial.main");
    RunSeconds(3);
    Request(INTERSTITIAL);
    ASSERT_TRUE(Stage().OnScreen(AdFormat::Interstitial));
    EXPECT_EQ(Stage().OnScreen(AdFormat::Interstitial)->Name(), "backup");
}

TEST_F(AdsTest, AShowThatFailsBeforeItReturnsLeavesNothingShowing) {
    Serve(INTERSTITIAL, {APPLOVIN});
    Serve(APP_OPEN, {ADMOB});
    Start();
    // The ad is lost between the controller's choice and the show.
    Ads::GetAdsController(INTERSTITIAL)->onAdsShow.Add(*this, [](AdsDisplayer&) {
        Service<UnitAdSdk>().Show(AdFormat::Interstitial, "main");
    });
    Ads::ShowInterstitial({*this, [this](bool shown) { outcomes.push_back(shown); }});
    // Checked without running a frame, since the failure must be answered before ShowInterstitial
    // returns. A format still marked as showing would block later ads.
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(Ads::IsShowing(INTERSTITIAL));
    EXPECT_TRUE(Ads::IsDisplayable(APP_OPEN));

    // The ad that the handler put on the stage is still open, and its closing must not answer the
    // same caller twice.
    Pass();
    Close(AdFormat::Interstitial);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, ADevelopmentBuildTriesARewardedAdThatIsNotThere) {
    Service<AppInfo>().developmentBuild = true;
    Serve(REWARDED, {APPLOVIN});
    Faults::Ins().Fail("ads.load");
    Start();
    // Outside a development build this request would go unanswered; here the show is tried, fails
    // and answers false.
    Request(REWARDED);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsTest, PlacementNamesAreMappedAndTheLastOneIsKept) {
    DisplayConfig& display = Serve(REWARDED, {IRONSRC});
    display.useAdsPlacementName = true;
    display.adsPlacements.emplace_back(1, "Shop").placement = "shop-coins";
    Start();
    const auto placementShown = [&] {
        Pass();
        Close(AdFormat::Rewarded);
        return Local<LocalKeyedAdSdk>().Settings().at("placement");
    };
    const RewardsAdsPlacementName shop = std::string("Shop");
    EXPECT_EQ(static_cast<const std::string&>(shop), shop.ToString());
    Ads::ShowRewardAds("a", {}, shop);
    // The first ad is already showing, so this request is refused and must not overwrite the
    // placement in use.
    Ads::ShowRewardAds("refused", {}, "Elsewhere");
    EXPECT_EQ(placementShown(), "shop-coins");
    // The text is not taken as a placement in this overload, so the last one stays in force. As a
    // placement, "Elsewhere" has no mapping and falls back to main, as the last call shows.
    Ads::ShowRewardAds(Ads::Completion(), "Elsewhere");
    EXPECT_EQ(placementShown(), "shop-coins");
    Ads::ShowRewardAds("a", {}, "Elsewhere");
    EXPECT_EQ(placementShown(), "main");
}

TEST_F(AdsTest, LookupsGiveANetworksFirstEntryAndTheSectionThisBuildReads) {
    Settings().networks.push_back({.id = ADMOB, .enabled = false});
    EXPECT_EQ(Ads::GetAdsNetworkConfig(ADMOB), &Settings().networks.at(2));
    EXPECT_EQ(Ads::GetAdsNetworkConfig(AMAZON), nullptr);
    EXPECT_EQ(&AdsController::AdsPlatform(), &Settings().android);
}

TEST_F(AdsTest, ConsentIsPassedOnOnlyWhenEveryAdPurposeIsGranted) {
    // Each digit stands for one purpose. The third text lacks only the last and is refused, while
    // the fourth leaves out the second, fifth and sixth and is still accepted, so these three are
    // not needed.
    const std::pair<const char*, const char*> cases[] = {
        {"", "false"}, {"0000000", "false"}, {"1111110", "false"}, {"1011001", "true"}};
    for (const auto& [purposes, consent] : cases) {
        Restart();
        Service<Preferences>().SetString(kConsentPurposesKey, purposes);
        ConsentInfoUpdator::Ins().UpdateConsentInfo();
        Start();
        EXPECT_EQ(Local<LocalKeyedAdSdk>().Settings().at("consent"), consent) << purposes;
    }
}

}  // namespace
}  // namespace pelora
