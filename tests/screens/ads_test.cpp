/*
 * Plays the game through Drive commands and taps to check when each ad format may show and what it
 * does to the layout, the clock and the boosters. LocalAds stands in for the ad network and tells
 * what is on screen. GameAdsTest supplies the helpers; LateAdsTest boots with the cloud check
 * failing, and RewardedAdsOffTest with a changed remote configuration. Tests of interstitials let
 * the interval pass before they count placements, so that time is not what holds an ad back.
 */
#include "ads/ads.h"

#include "board/input/game_broker.h"
#include "cloud/firebase_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/data/content.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/faults.h"
#include "screens/ads/popup_ads.h"
#include "screens/run/out_of_space_popup.h"
#include "screens/screens_test.h"
#include "screens/shop/shop_popups.h"

namespace pelora {
namespace {

constexpr float kBannerHeight = 130;

class GameAdsTest : public ScreensTest {
protected:
    static bool OnScreen(AdFormat format) { return Service<LocalAds>().OnScreen(format) != nullptr; }
    static Rect ViewContent(std::string_view view) { return Find(view).FindChild("Content")->WorldRect(); }

    /// Gives how many dishes were placed before an interstitial came; none when all were placed in peace.
    std::optional<int> PlaceUntilAd(int dishes) {
        for (int placed = 1; placed <= dishes; ++placed) {
            for (const char* command : {"set board", "set tray 0 single PP----", "drop 0 0 0", "settle"})
                Drive(command);
            if (OnScreen(AdFormat::Interstitial)) return placed;
        }
        return std::nullopt;
    }

    /// Lets the least time between two interstitials pass, without the player counting as idle.
    void LetIntervalPass() {
        Time::SetScale(0);
        Drive("wait 91");
        Time::SetScale(1);
    }
};

TEST_F(GameAdsTest, TheBannerCoversNoViewAndNoPopup) {
    Drive("wait 1");
    EXPECT_TRUE(OnScreen(AdFormat::Banner));
    EXPECT_FALSE(Service<LocalAds>().CoversScreen());
    // The content starts at 130 instead of 0, so it begins where the banner ends.
    EXPECT_EQ(ViewContent("MainView"), Rect({0, kBannerHeight}, kScreenSize));
    UserProperty::SetLevel(11);
    StartRun({"Hammer"});
    EXPECT_EQ(ViewContent("IngameView"), Rect({0, kBannerHeight}, kScreenSize));

    for (const char* name :
         {"StorePopup", "DailyTaskPopup", "SpecialOfferPopup", "LevelPlayPopup", "OutOfSpacePopup"}) {
        Drive(fmt::format("open {}", name));
        Drive("settle");
        Node& popup = Popups::Ins().FindVisible(name)->GetNode();
        EXPECT_GE(popup.FindDescendant("Panel")->WorldRect().min.y, kBannerHeight) << name;
    }
}

// At level 7 the interval has passed and five dishes are placed, so the level alone holds the ad
// back; at level 8 it comes with the fifth dish.
TEST_F(GameAdsTest, AnInterstitialComesByPlacementLevelAndIntervalAndPausesTheGame) {
    StartRun();
    LetIntervalPass();
    UserProperty::SetLevel(7);
    EXPECT_EQ(PlaceUntilAd(5), std::nullopt);

    UserProperty::SetLevel(8);
    EXPECT_EQ(PlaceUntilAd(5), 5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::Ins().Paused());
    Drive("start");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::Ins().Paused());

    // Level and number of dishes would allow an ad again, but the interval since the last one has
    // not passed.
    EXPECT_EQ(PlaceUntilAd(5), std::nullopt);
}

TEST_F(GameAdsTest, AVipLosesEveryAdAtOnceButThoseThatPay) {
    StartRun();
    // Level and interval are made ready for an interstitial, so its absence later is due to the
    // VIP status.
    UserProperty::SetLevel(8);
    LetIntervalPass();
    Tap("settingsBtn");
    Drive("wait 1");
    ASSERT_TRUE(OnScreen(AdFormat::Native));

    UserProperty::SetVip(1);
    Drive("wait 0.1");
    EXPECT_FALSE(OnScreen(AdFormat::Native));
    EXPECT_FALSE(OnScreen(AdFormat::Banner));
    // With the banner gone the view takes back the 130 units at its edge.
    EXPECT_EQ(ViewContent("IngameView"), Rect({0, 0}, kScreenSize));
    Drive("start");
    EXPECT_EQ(PlaceUntilAd(5), std::nullopt);

    // The status is not set again: it must survive the restart and hold through a pause and resume
    // as well.
    Restart();
    for (const char* command : {"wait 1", "pause", "resume", "settle"}) Drive(command);
    EXPECT_FALSE(OnScreen(AdFormat::Banner));
    EXPECT_FALSE(Service<LocalAds>().CoversScreen());
    Tap("shopTabBtn");
    Tap("adsFreeCoinBtn");
    EXPECT_TRUE(OnScreen(AdFormat::Rewarded));

    Tap("adCloseBtn");
    // A VIP has no ads left to remove, so the offer does not open.
    RemoveAdsPopup::Show();
    Drive("settle");
    EXPECT_FALSE(IsOpen("RemoveAdsPopup"));
}

TEST_F(GameAdsTest, ANativeAdShowsOnlyWhileItsPopupIsAtRestAndOnTop) {
    StartRun();
    const auto showsAfter = [this](double seconds) {
        Drive(fmt::format("wait {}", seconds));
        return OnScreen(AdFormat::Native);
    };
    Tap("settingsBtn");
    // After 0.35 seconds the popup is still on its way in, and it is closed at that point.
    EXPECT_FALSE(showsAfter(0.35));
    Drive("tap closeBtn");
    // Looks ten times over 0.4 seconds, since a single look at the end would miss an ad that
    // flashed up while the popup closed.
    for (int step = 0; step < 10; ++step) EXPECT_FALSE(showsAfter(0.04));

    Tap("settingsBtn");
    EXPECT_TRUE(showsAfter(0.7));
    // A second popup on top hides the ad of the one below, which returns when the upper one has
    // closed.
    StorePopup& store = StorePopup::Show();
    EXPECT_FALSE(showsAfter(0.1));
    store.Hide();
    EXPECT_TRUE(showsAfter(1));

    GameBroker::Notify({HideAdsWhenMultiPopup::kHideNativeAds});
    EXPECT_FALSE(showsAfter(1));
    GameBroker::Notify({HideAdsWhenMultiPopup::kShowNativeAds});
    EXPECT_TRUE(showsAfter(0.2));
}

// A skipped ad leaves the booster at 0, and one watched until its close button gives exactly 1.
TEST_F(GameAdsTest, ABoosterThatHasRunOutIsEarnedByAWholeAd) {
    StartRun({"Hammer"});
    UserProperty::SetBoosterX2(0);
    UserProperty::SetBoosterHammer(0);
    for (const char* command : {"tap boosterX2", "wait 1", "tap adSkipBtn", "settle"}) Drive(command);
    EXPECT_EQ(UserProperty::BoosterX2(), 0);
    Tap("boosterX2");
    Tap("adCloseBtn");
    EXPECT_EQ(UserProperty::BoosterX2(), 1);

    // After this ad there is no other to be had.
    Faults::Ins().Fail("ads.load");
    for (const char* command : {"tap boosterBagBtn", "wait 0.5"}) Drive(command);
    Tap("boosterHammerBtn");
    Tap("adCloseBtn");
    EXPECT_EQ(UserProperty::BoosterHammer(), 1);
    Drive("wait 4");
    // No further ad can load, so this tap has to work with the hammer earned before: it opens the
    // use popup rather than an offer.
    for (const char* command : {"set board 0,0=PP----", "tap boosterBagBtn", "wait 0.5"}) Drive(command);
    Tap("boosterHammerBtn");
    EXPECT_TRUE(IsOpen("UseBoosterPopup"));
}

class LateAdsTest : public GameAdsTest {
    // Keeps the cloud out of reach at boot, so ads are not yet displayable when a test begins.
    void PrepareWorld() override { Faults::Ins().Fail("cloud.check"); }

protected:
    void ReachCloud() {
        // Proves that the boot left ads down, as the test would otherwise not cover a late start.
        // It must hold again after the Restart, although Clear has lifted the failure in between.
        ASSERT_FALSE(Ads::IsDisplayable(AdsType::REWARDED));
        Faults::Ins().Clear();
        FirebaseManager::Retry();
        for (const char* command : {"wait 2", "pause", "resume", "settle"}) Drive(command);
        ASSERT_TRUE(Ads::IsDisplayable(AdsType::REWARDED));
    }
};

TEST_F(LateAdsTest, ThePolicyHoldsForAdsThatComeUpAfterTheBoot) {
    ReachCloud();
    EXPECT_TRUE(OnScreen(AdFormat::Banner));
    EXPECT_TRUE(OutOfSpacePopup::AdsAvailable());

    UserProperty::SetVip(1);
    Restart();
    ReachCloud();
    EXPECT_FALSE(OnScreen(AdFormat::Banner));
    EXPECT_FALSE(Service<LocalAds>().CoversScreen());
    // ReachCloud has just found rewarded ads displayable, so it is the VIP status that withdraws
    // this offer.
    EXPECT_FALSE(OutOfSpacePopup::AdsAvailable());
}

class RewardedAdsOffTest : public GameAdsTest {
    void PrepareWorld() override {
        Content::Ins().Override("backend/remote_config.json",
                                R"({"disable_rewarded_ads": true, "banner_ads_size": 150})");
    }
};

TEST_F(RewardedAdsOffTest, OffersOfAnAdGoAndTheRestStays) {
    Drive("wait 1");
    Restart();
    // The banner size comes from the configuration, 150 in place of the usual 130.
    EXPECT_EQ(ViewContent("MainView").min.y, 150);
    StartRun();
    Tap("addCoinBtn");
    EXPECT_FALSE(CanTap("adsFreeCoinBtn"));
    EXPECT_FALSE(CanTap("adsPackBtn"));
    Tap("closeBtn");

    // The buttons that hid themselves have been destroyed, and hear no more.
    UserProperty::SetSkipits(1);
    UserProperty::SetBoosterX2(0);
    // With no booster left and rewarded ads off, the tap must neither open an ad nor disable the
    // button.
    Tap("boosterX2");
    EXPECT_FALSE(Service<LocalAds>().CoversScreen());
    EXPECT_TRUE(CanTap("boosterX2"));
}

}  // namespace
}  // namespace pelora
