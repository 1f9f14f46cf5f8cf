/*
 * Drives app-open ads on the local ad stage: when they show at launch or on a return from the
 * background, what holds them back and which network loads them. Settings and load faults come
 * before `Start`, which begins the loading; requests, closes and returns follow. The `AppOpenTest`
 * cases run once for each network, the `AdsTest` ones once.
 */
#include "ads/ads_test.h"

namespace pelora {
namespace {

using testing::SizeIs;

class AppOpenTest : public AdsTest, public testing::WithParamInterface<AdsNetworkID> {};

TEST_P(AppOpenTest, ShowsOnEveryReturnAndOutlivesFailures) {
    Serve(APP_OPEN, {GetParam()});
    Faults::Ins().Fail(fmt::format("ads.load.{}", GetParam() == ADMOB ? "admob" : "applovin"), 1);
    Start();
    Ads::OnAppOpenAdHide().Add(*this, [this] { outcomes.push_back(true); });
    // The comparison serves as the count: one report for ADMOB, none for APPLOVIN, though the
    // first load fails for both.
    EXPECT_THAT(Reported("appopen_ad_no_fill"), SizeIs(GetParam() == ADMOB));
    RunSeconds(3.5);
    EXPECT_FALSE(Stage().CoversScreen());

    for (int round = 0; round < 2; ++round) {
        ComeBackFromBackground();
        // Checked while the ad is still up: it stops neither time nor sound.
        EXPECT_TRUE(GameRuns());
        Close(AdFormat::AppOpen);
    }
    EXPECT_THAT(outcomes, SizeIs(2));
    EXPECT_THAT(Reported("ad_revenue_sdk"), SizeIs(2));

    Faults::Ins().Fail("ads.show", 1);
    ComeBackFromBackground();
    EXPECT_FALSE(Stage().CoversScreen());
    ComeBackFromBackground();
    // Only the state after this second return is checked, so the ad may come up at either.
    ComeBackFromBackground();
    EXPECT_TRUE(Stage().OnScreen(AdFormat::AppOpen));
}

TEST_P(AppOpenTest, TheLaunchAdFollowsItsSettings) {
    // With a load of 2 seconds, a timeout of 1 has run out and neither launch shows the ad, while
    // a timeout of 0 sets no limit, so the second launch shows it.
    struct Case {
        AppOpenAdsConfig config;
        double loadSeconds;
        bool atFirstLaunch;
        bool atSecondLaunch;
    };
    const Case cases[] = {
        {{.showAtLaunch = false, .skipAtFirstLaunch = false}, 0, false, false},
        {{.showAtLaunch = true, .skipAtFirstLaunch = false}, 0, true, true},
        {{.showAtLaunch = true, .skipAtFirstLaunch = true}, 0, false, true},
        {{.showAtLaunch = true, .showAtLaunchTimeout = 1}, 2, false, false},
        {{.showAtLaunch = true, .showAtLaunchTimeout = 0}, 2, false, true},
    };
    for (const Case& each : cases) {
        // A device of its own makes the first run of each case a first launch again.
        SwitchDevice(fmt::format("device{}", &each - cases));
        for (const bool expected : {each.atFirstLaunch, each.atSecondLaunch}) {
            Settings().appOpenAds = each.config;
            Serve(APP_OPEN, {GetParam()});
            // Loads hang until `Clear`, so that `loadSeconds` decides how late the ad arrives.
            Faults::Ins().Stall("ads.load");
            Start();
            RunSeconds(each.loadSeconds);
            Faults::Ins().Clear();
            Pass();
            EXPECT_EQ(Stage().CoversScreen(), expected) << "case " << &each - cases;
            if (expected) Close(AdFormat::AppOpen);
            EXPECT_FALSE(Stage().CoversScreen()) << "one a run";
            Restart();
        }
    }
}

TEST_P(AppOpenTest, OtherAdsSuspendAppOpenAdsWithoutTouchingTheirSwitch) {
    Serve(REWARDED, {APPLOVIN});
    Serve(INTERSTITIAL, {APPLOVIN});
    Serve(APP_OPEN, {GetParam()});
    Start();
    Request(REWARDED);
    Request(INTERSTITIAL);
    EXPECT_FALSE(Ads::IsDisplayable(APP_OPEN)) << "the interstitial has failed, but the rewarded ad runs on";
    Close(AdFormat::Rewarded);
    EXPECT_TRUE(Ads::IsDisplayable(APP_OPEN));
    EXPECT_TRUE(GameRuns());

    Request(INTERSTITIAL);
    // Switched off while the interstitial suspends them: its close ends the suspension but must
    // not turn the switch back on.
    Ads::SetDisplayable(APP_OPEN, false);
    Close(AdFormat::Interstitial);
    ComeBackFromBackground();
    EXPECT_FALSE(Stage().CoversScreen());
}

TEST_F(AdsTest, AnyFullScreenAdStartsTheAppOpenCoolDown) {
    Settings().appOpenAds.skipAds = true;
    Serve(INTERSTITIAL, {APPLOVIN});
    Serve(APP_OPEN, {ADMOB});
    Start();
    Request(INTERSTITIAL);
    // The first round ends with an app-open ad on screen, which the second closes, so the order
    // matters. A return 88 seconds after a close is refused and does not restart the wait: 2
    // seconds later the next one shows the ad.
    for (const AdFormat last : {AdFormat::Interstitial, AdFormat::AppOpen}) {
        Close(last);
        world->Idle(88);
        ComeBackFromBackground();
        EXPECT_FALSE(Stage().CoversScreen());
        world->Idle(2);
        ComeBackFromBackground();
        EXPECT_TRUE(Stage().CoversScreen());
    }
}

TEST_F(AdsTest, OneNetworkIsChosenByRemoteSwitchOrByHighestOrder) {
    const std::tuple<bool, const char*, bool> cases[] = {
        {false, "{}", true},
        {true, "{}", false},
        {true, R"({"applovin_app_open_ad": true, "applovin_native_ad": true})", true}};
    for (const auto& [remote, values, second] : cases) {
        Restart();
        Settings().appOpenAds.useRUConfig = Settings().nativeAds.useRUConfig = remote;
        Serve(APP_OPEN, {ADMOB, APPLOVIN});
        Serve(NATIVE, {ADMOB, APPLOVIN});
        Start(values);
        // `second` stands for APPLOVIN, listed second and so of the higher order. The loads of
        // both formats are counted together, and all go to one network.
        EXPECT_EQ(Faults::Ins().Count("ads.load.applovin"), second ? 3 : 0) << values;
        EXPECT_EQ(Faults::Ins().Count("ads.load.admob"), second ? 0 : 3) << values;
    }
}

INSTANTIATE_TEST_SUITE_P(, AppOpenTest, testing::Values(ADMOB, APPLOVIN),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace pelora
