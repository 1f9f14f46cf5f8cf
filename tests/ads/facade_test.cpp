/*
 * Calls the public Ads functions against local networks and checks what a game would see: which
 * formats may be shown, what is logged, whether the game runs and which banner is on screen. A
 * test writes its settings and served formats before Start, and Restart gives it a fresh world
 * when it needs several set-ups. Answers to requests collect in outcomes, while Pass and
 * RunSeconds let pending loads and changes happen before a check.
 */
#include "ads/ads_test.h"

namespace pelora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

TEST_F(AdsTest, EachKillSwitchRemovesItsFormatAndNoOther) {
    const std::tuple<AdsType, AdsNetworkID, const char*> formats[] = {
        {BANNER, APPLOVIN, "disable_banner"},
        {INTERSTITIAL, APPLOVIN, "disable_interstitial"},
        {REWARDED, APPLOVIN, "disable_rewarded_ads"},
        {NATIVE, ADMOB, "disable_native_ads"},
        {RWD_INTER, ADMOB, "disable_rewarded_interstitial"},
        {APP_OPEN, ADMOB, "disable_app_open_ads"}};
    for (const auto& [killed, unused, key] : formats) {
        // Each round starts afresh and serves all six formats again, so that only one switch is
        // set at a time. With disable_banner, for example, BANNER alone may not be displayable.
        Restart();
        for (const auto& [type, network, ignored] : formats) Serve(type, {network});
        Start(fmt::format(R"({{"{}": true}})", key));
        for (const auto& [type, network, ignored] : formats) EXPECT_EQ(Ads::IsDisplayable(type), type != killed) << key;
        EXPECT_TRUE(Logged(fmt::format("{} is disabled by Remote Config", EnumName(killed))));
    }
}

TEST_F(AdsTest, WithAdsOffOnlyTheInterstitialAnswers) {
    GlobalConfig::Ins().adsEnabled = false;
    Serve(INTERSTITIAL, {APPLOVIN});
    Serve(REWARDED, {APPLOVIN});
    Start();
    Ads::SetDisplayable(true);
    // A refused rewarded request gives no answer, while a refused interstitial answers false, so
    // outcomes holds a single entry.
    Request(REWARDED);
    Request(INTERSTITIAL);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(Ads::IsDisplayable());
    EXPECT_EQ(Faults::Ins().Count("ads"), 0);
}

TEST_F(AdsTest, WhatThisBuildLacksIsLoggedAndPassedOver) {
    for (const AdsNetworkID id : {AMAZON, FB_INSTANT, ENGINE_NET, ADMOB}) {
        Settings().networks.push_back({.id = id, .enabled = true});
    }
    // APPLOVIN comes last, so the banner is available only if the four entries before it are
    // passed over without stopping the set-up.
    Serve(BANNER, {AMAZON, ADMOB, FB_INSTANT, ENGINE_NET, APPLOVIN});
    Serve(RWD_INTER, {APPLOVIN, IRONSRC});
    Start();
    for (const char* line :
         {"Can not find creator of AMAZON", "USE_GOOGLE_MOBILE_ADS not defined. Can not find creators of BANNER",
          "USE_FB_INSTANT_ADS not defined. Can not find creators of BANNER",
          "USE_ENGINE_NET_ADS not defined. Can not find creators of BANNER",
          "USE_MAX_SDK not defined. Can not find creators of RWD_INTER",
          "USE_IRONSRC_ADS not defined. Can not find creators of RWD_INTER"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    EXPECT_TRUE(Ads::IsAvailable(BANNER));
    EXPECT_EQ(Faults::Ins().Count("native.rir.azivivi.admob.AdmobAdsHelper.Init"), 1);
}

TEST_F(AdsTest, DebugToolsOpenOnlyInDebugMode) {
    for (const bool debug : {false, true}) {
        Restart();
        Settings().maxSDKDebug = Settings().showTestSuite = true;
        if (debug) GlobalConfig::Ins().SetSelectedProfile(nullptr);
        Start();
        EXPECT_EQ(Local<LocalUnitAdSdk>().Settings().contains("debugger"), debug);
        EXPECT_EQ(Local<LocalKeyedAdSdk>().Settings().contains("test_suite"), debug);
    }
    world->SetPaused(true);
    EXPECT_THAT(Local<LocalKeyedAdSdk>().Settings(), Contains(Pair("paused", "true")));
}

TEST_F(AdsTest, UnmatchedPausesAndResumesNeverFreezeTheGame) {
    Ads::ResumeGame();
    Pass();
    EXPECT_TRUE(GameRuns());
    // Pauses are not counted: one resume lifts both of them, and the earlier resume without a
    // pause does not use one up.
    Ads::PauseGame();
    Ads::PauseGame();
    Pass();
    EXPECT_FALSE(GameRuns());
    Ads::ResumeGame();
    Pass();
    EXPECT_TRUE(GameRuns());
}

TEST_F(AdsTest, ObserversHearOnlyTheirScope) {
    Serve(REWARDED, {APPLOVIN});
    Start();
    std::string heard;
    const auto note = [&](char letter) { return Ads::Handler(*this, [&heard, letter](Ads&) { heard += letter; }); };
    Ads::Subscribe(note('a'));
    Ads::Subscribe(REWARDED, note('r'));
    Ads::Subscribe(REWARDED, note('s'), true);
    // The global change reaches all three handlers, the format's own first, which gives "rsa". The
    // change to REWARDED alone adds "rs".
    Ads::SetDisplayable(false);
    Ads::SetDisplayable(REWARDED, false);
    EXPECT_EQ(heard, "rsars");
}

TEST_F(AdsTest, RequestsMadeBeforeTheSetUpAreRemembered) {
    Settings().appOpenAds = {.showAtLaunch = true, .skipAtFirstLaunch = false};
    Serve(BANNER, {APPLOVIN});
    Serve(APP_OPEN, {ADMOB});
    // Showing at launch is switched on above, so this early refusal has to outlast Start to keep
    // the screen free.
    Ads::SetDisplayable(APP_OPEN, false);
    Ads::ShowBanner();
    Start();
    ComeBackFromBackground();
    EXPECT_TRUE(Stage().OnScreen(AdFormat::Banner));
    EXPECT_FALSE(Stage().CoversScreen());

    Restart();
    Serve(BANNER, {APPLOVIN});
    Ads::ShowBanner();
    // The last request made before Start counts, so the ShowBanner above must not come through.
    Ads::HideBanner();
    Start();
    EXPECT_FALSE(Stage().OnScreen(AdFormat::Banner));
}

TEST_F(AdsTest, ABetterBannerReplacesTheOneOnScreenAsSoonAsItLoads) {
    Serve(BANNER, {APPLOVIN, IRONSRC});
    Faults::Ins().Fail("ads.load");
    Start();
    Ads::onBannerVisibilityChanged().Add(*this, [this](bool visible) { outcomes.push_back(visible); });
    Ads::ShowBanner();
    Pass();
    EXPECT_THAT(Reported("banner_no_fill"), SizeIs(1));
    EXPECT_EQ(Ads::BannerSize(), 0);

    Faults::Ins().Clear();
    // AppLovin is preferred but still fails, so a retry within the 4 seconds brings the ironSource
    // banner with its height of 50. Once the fault is cleared, the next retry loads AppLovin,
    // which takes over without another ShowBanner.
    Faults::Ins().Fail("ads.load.applovin");
    RunSeconds(4);
    EXPECT_EQ(Ads::BannerSize(), 50);
    Faults::Ins().Clear();
    RunSeconds(3);
    EXPECT_EQ(Ads::BannerSize(), AdCard::kBannerHeight);
    EXPECT_THAT(Reported("banner"), ElementsAre(HasSubstr("ironsrc"), HasSubstr("applovin")));

    Ads::HideBanner();
    EXPECT_FALSE(Stage().OnScreen(AdFormat::Banner));
    // The replacement is announced as visible too, which gives true twice before the false of the
    // hide.
    EXPECT_THAT(outcomes, ElementsAre(true, true, false));
}

TEST_F(AdsTest, ABannerHiddenBeforeItLoadedStaysHidden) {
    Serve(BANNER, {IRONSRC});
    Start();
    Ads::ShowBanner();
    Ads::HideBanner();
    Pass();
    EXPECT_TRUE(Ads::IsAvailable(BANNER));
    EXPECT_FALSE(Stage().OnScreen(AdFormat::Banner));
}

}  // namespace
}  // namespace pelora
