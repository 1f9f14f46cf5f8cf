/*
 * Raises tracking events and compares the text that reaches the cloud with the exact names,
 * parameters and order expected. The fixture lists the vendors and their token, initialises
 * tracking and then starts the cloud, so events arrive from the first call on. The tracker keeps
 * state between calls, namely the current level, its start time and the saved counters, and the
 * tests rely on it. Restart begins a new run with an empty event list but keeps what was saved.
 */
#include "analytics/tracking_test.h"

namespace pelora::tracking {
namespace {

using testing::ElementsAre;
using Track = TrackingManager;

class CatalogueTest : public TrackingTest {
protected:
    void SetUpWorld() override {
        TrackingTest::SetUpWorld();
        // Vendors and token are set before Init, which needs them to be in place. The Adjust entry
        // is there for the revenue check, which reads what reached attribution.
        ListVendors({"FirebaseTrackingVendor", "AdjustTrackingVendor"});
        Config().androidAdjust = {"token"};
        Track::Init();
        StartCloud();
    }
};

// Some rows pin down a rule beyond the names. An absent text drops its parameter, while an empty
// one is kept as source=''. A won level sends level_end and level_complete with equal parameters.
// The amount 1 << 40 = 1099511627776 would not survive a cut to 32 bits. Format names are
// translated for revenue, so INTER becomes interstitial, LEADER becomes banner and REWARDED
// becomes rewarded_video, while the AdMob value of 0.51 is reported as an error instead of as
// revenue.
TEST_F(CatalogueTest, EachEventHasItsNameAndItsParametersInOrder) {
    // The order of the rows matters, because revenue lines carry the level set by earlier rows.
    // The first one comes before any level and reports level 1 in mode Normal; the later ones
    // follow OnLevelRestart(6, "m", 3) and report level 6 in mode m. A new level row has to be
    // placed with that in mind. The lambdas capture nothing, so they convert to plain function
    // pointers. An empty list means that the call must send nothing.
    const std::pair<void (*)(), Lines> catalogue[] = {
        {[] { Track::OnBootStep(3); }, {"boot_step step=3"}},
        {[] { Track::OnBootCompleted(); }, {"boot_completed"}},
        {[] { Track::OnGameStart(), Track::OnGameEnded(); }, {}},
        {[] { Track::OnTutorialBegin("t"); }, {"tutorial_begin tutorial_id='t'"}},
        {[] { Track::OnTutorialSkipped("t"); }, {"tutorial_skip tutorial_id='t'"}},
        {[] { Track::OnTutorialCompleted("t"); }, {"tutorial_complete tutorial_id='t'"}},
        {[] { Track::OnTutorialCompleted(); }, {"tutorial_complete"}},
        {[] { Track::OnTutorialStepCompleted("t", 2); }, {"tutorial_step tutorial_id='t' step=2"}},
        {[] { Track::OnEnterView("Main"); }, {"enter_view view='Main'"}},
        {[] { Track::OnOpenPopup("Shop"); }, {"open_popup popup='Shop'"}},
        {[] { Track::OnButtonClick("Hud", "Play"); }, {"btn_click category='Hud' name='Play'"}},
        {[] { Track::OnAuthRequired(); }, {"auth_required"}},
        {[] { Track::OnAuthSuccess(); }, {"auth_success"}},
        {[] { Track::OnAuthFailed(); }, {"auth_failed"}},
        {[] { Track::OnAdRevenueSdk("inter", "USD", 1); },
         {"ad_revenue_sdk ad_format='inter' level=1 level_mode='Normal' value=1.0 currency='USD'"}},
        {[] { Track::OnLevelStart(4, "map_1", 0); }, {"level_start level=4 value=4 level_mode='map_1' attempt_num=0"}},
        {[] { Track::OnLevelEnd(4, "map_1", 1, 0, true); },
         {"level_end level=4 value=4 level_mode='map_1' attempt_num=1 play_time=0 level_score=0 success='True'",
          "level_complete level=4 value=4 level_mode='map_1' attempt_num=1 play_time=0 level_score=0 success='True'"}},
        {[] { Track::OnLevelFail(5, "m", 2, 70); }, {"level_fail level=5 level_mode='m' attempt_num=2 level_score=70"}},
        {[] { Track::OnLevelRestart(6, "m", 3); }, {"level_restart level=6 level_mode='m' attempt_num=3"}},
        {[] { Track::OnEarnCurrency(1ll << 40, "Coin", ""); },
         {"earn_virtual_currency value=1099511627776 virtual_currency_name='Coin' source=''"}},
        {[] { Track::OnSpendCurrency(50, "Coin", "Hammer"); },
         {"spend_virtual_currency value=50 virtual_currency_name='Coin' item_name='Hammer'"}},
        {[] { Track::OnFirstIAPPurchased(); }, {"in_app_purchase_1"}},
        {[] { Track::OnInterstitialLoad("n", "p"); }, {"interstitial_load ad_network='n' placement='p'"}},
        {[] { Track::OnInterstitialLoadFailed("n", "p"); }, {"interstitial_load_fail ad_network='n' placement='p'"}},
        {[] { Track::OnInterstitialClick("n", "p"); }, {"interstitial_click ad_network='n' placement='p'"}},
        {[] { Track::OnInterstitialShow("n", "p", "a"); }, {"interstitial ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnInterstitialNoFill(); }, {"interstitial_no_fill"}},
        {[] { Track::OnBannerLoad("n", "p"); }, {"banner_load ad_network='n' placement='p'"}},
        {[] { Track::OnBannerLoadFailed("n", "p"); }, {"banner_load_fail ad_network='n' placement='p'"}},
        {[] { Track::OnBannerShow("n", "p"); }, {"banner ad_network='n' placement='p'"}},
        {[] { Track::OnBannerNoFill(); }, {"banner_no_fill"}},
        {[] { Track::OnRewardAdsLoad("n", "p"); }, {"rewarded_load ad_network='n' placement='p'"}},
        {[] { Track::OnRewardAdsLoadFailed("n", "p"); }, {"rewarded_load_fail ad_network='n' placement='p'"}},
        {[] { Track::OnRewardAdsClick("n", "p", "a"); }, {"rewarded_click ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardAdsShow("n", "p", "a"); }, {"rewarded ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardAdsComplete("n", "p", "a"); },
         {"rewarded_complete ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardAdsCanceled("n", "p", "a"); },
         {"rewarded_cancel ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardAdsNoFill(); }, {"rewarded_no_fill"}},
        {[] { Track::OnRewardInterShow("n", "p", "a"); }, {"reward_inter ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardInterShowComplete("n", "p"); }, {"reward_inter_complete ad_network='n' placement='p'"}},
        {[] { Track::OnRewardInterCancel("n", "p", "a"); },
         {"reward_inter_cancel ad_network='n' placement='p' action='a'"}},
        {[] { Track::OnRewardInterNoFill(); }, {"reward_inter_no_fill"}},
        {[] { Track::OnAppOpenAdShow(); }, {"appopen_ad"}},
        {[] { Track::OnAppOpenAdNoFill("n", "p"); }, {"appopen_ad_no_fill ad_network='n' placement='p'"}},
        {[] { Track::OnNativeShow(); }, {"native"}},
        {[] { Track::OnNativeLoadFailed("n", "p"); }, {"native_load_failed ad_network='n' placement='p'"}},
        {[] { Track::OnNativeNoFill(); }, {"native_no_fill"}},
        {[] { Track::OnRewardAdsShow({}, "p", {}); }, {"rewarded placement='p'"}},
        {[] { Track::OnAdsImpress("AppLovin", "max", "S", "u", "INTER", "USD", 0.25); },
         {"ad_impression ad_platform='AppLovin' medium='max' ad_source='S' ad_unit_name='u' ad_format='INTER' "
          "currency='USD' value=0.25",
          "ad_revenue_sdk ad_format='interstitial' level=6 level_mode='m' value=0.25 currency='USD'"}},
        {[] { Track::OnAdRevenueSdk("LEADER", "USD", 0.25); },
         {"ad_revenue_sdk ad_format='banner' level=6 level_mode='m' value=0.25 currency='USD'"}},
        {[] { Track::OnAdRevenueSdk("REWARDED", "USD", 0.25); },
         {"ad_revenue_sdk ad_format='rewarded_video' level=6 level_mode='m' value=0.25 currency='USD'"}},
        {[] { Track::OnAdmobAdRevenue({"u", "native", "S", 0.25, "USD", 2}); },
         {"admob_ad_revenue valuemicros=0.25 currency='USD' precision=2 adunitid='u' network='admob_native'",
          "ad_revenue_sdk ad_format='native' level=6 level_mode='m' value=0.25 currency='USD'"}},
        {[] { Track::OnAdmobAdRevenue({"u", "native", "S", 0.51, "USD", 2}); },
         {"ad_revenue_sdk_error level=6 level_mode='m' ad_format='native' value=0.51 currency='USD'"}},
    };
    for (const auto& [raise, expected] : catalogue) {
        // Remembers how many events there were, so that each row is compared only with what its
        // own call adds. An extra event fails the row as much as a missing one.
        const std::size_t before = CloudEvents().size();
        raise();
        EXPECT_EQ(CloudEvents(before), expected);
    }
    // Of all the revenue raised above, only the accepted AdMob value of 0.25 goes on to
    // attribution. The AppLovin impression of the same amount and the rejected 0.51 must leave no
    // report there.
    EXPECT_THAT(Local<LocalAttribution>().Revenue(),
                ElementsAre(AdRevenueReport{"admob_sdk", 0.25, "USD", "S", "u", "native"}));
}

TEST_F(CatalogueTest, DaysAndMatchesAreCountedAcrossRunsAndReportedWithinTheirLimits) {
    // The first day is counted but not reported, so the finished match is the only event.
    Track::OnFirstLoginDay();
    Track::OnMatchFinished();
    EXPECT_THAT(CloudEvents(), ElementsAre("match_finished count=1"));

    Restart();
    // The saved count goes on from day 1, so the first call after the restart reports day 2. The
    // 100 calls bring the count to 101, but reports stop at day 30.
    for (int i = 0; i < 100; ++i) Track::OnFirstLoginDay();
    EXPECT_EQ(CloudEvents().front(), "day_play day=2");
    EXPECT_EQ(CloudEvents().back(), "day_play day=30");
    // One match from before the restart and 100 more make 101, while the last one reported is
    // number 70.
    for (int i = 0; i < 100; ++i) Track::OnMatchFinished();
    EXPECT_EQ(CloudEvents().back(), "match_finished count=70");
}

TEST_F(CatalogueTest, PlayTimeRunsFromTheLevelsStartWhateverTheTimeScale) {
    // These 3 seconds pass before the level starts and must not be counted in its play time.
    RunSeconds(3);
    // With the game clock stopped, a play time taken from scaled time would come out as 0.
    Time::SetScale(0);
    Track::OnLevelStart(1, "m", 0);
    // The 12.6 seconds are rounded to the nearest whole second, which gives 13; cutting off the
    // fraction would give 12.
    RunSeconds(12.6);
    Track::OnLevelEnd(1, "m", 1, 0, false);
    EXPECT_THAT(CloudEvents().back(), testing::EndsWith("play_time=13 level_score=0 success='False'"));
}

}  // namespace
}  // namespace pelora::tracking
