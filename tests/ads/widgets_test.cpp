/*
 * Builds the themed ad widgets on a canvas and operates them by taps, with the ads drawn as cards
 * in the same scene, so that layout and input are checked together. Show builds a widget and runs
 * its first pass, Press taps a named node, and the results are read from the widget's events, from
 * the stage or from world rectangles. The buttons cover full screen formats, the frame a native ad
 * and the strip a banner.
 */
#include "ads/ads_test.h"
#include "ads/cards/themed_ad_presenter.h"
#include "ads/widgets/ads_layouts.h"
#include "ads/widgets/ui_ads_banner_background.h"
#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "ui/helpers/safe_area.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using testing::SizeIs;

class AdWidgetsTest : public AdsTest, public Gestures {
protected:
    void SetUpWorld() override {
        AdsTest::SetUpWorld();
        world->Provide<AdPresenter>(std::make_unique<ThemedAdPresenter>());
        screen = Node::Create("Screen");
        screen->Add<Canvas>();
    }

    /// Builds as a template does: no hook runs before it is all wired.
    template <class Build>
    auto& Show(Build build) {
        Node& root = theme::Box(*screen).Hidden();
        auto& widget = *build(root);
        root.SetActive(true);
        Pass();
        return widget;
    }

    // The callback writes to this fixture's outcomes, so several recorded buttons share one list
    // in the order their ads end.
    void Record(AdsButton& widget) {
        widget.showAdsCompleted.Add(*this, [this](bool completed) { outcomes.push_back(completed); });
    }

    void Press(std::string_view name) {
        Tap(name);
        Pass();
    }

    Handle<Node> screen;
};

TEST_F(AdWidgetsTest, TheRewardButtonPaysForAWatchedAdOnly) {
    Serve(REWARDED, {APPLOVIN});
    // One failed load makes the button start in its unavailable state; the retry after 3 seconds
    // then has to enable it without being asked.
    Faults::Ins().Fail("ads.load.applovin", 1);
    Start();
    auto& widget = Show([](Node& root) { return theme::RewardAdButton(root, "freeBtn"); });
    std::string heard;
    widget.onAdsRewarded.Add(*this, [&] { heard += "rewarded "; });
    widget.onAdsCanceled.Add(*this, [&] { heard += "canceled "; });
    EXPECT_FALSE(widget.button->Interactable());
    EXPECT_TRUE(widget.notAvailableNode->ActiveSelf());

    RunSeconds(3);
    Press("freeBtn");
    // Before the reward is earned there is a skip button but no close button, so the tap finds
    // nothing.
    EXPECT_ANY_THROW(Tap("adCloseBtn"));
    Press("adSkipBtn");
    Press("freeBtn");
    RunSeconds(LocalAds::kRewardSeconds);
    Press("adCloseBtn");
    EXPECT_EQ(heard, "canceled rewarded ");

    // Turning ads off removes the button for good: allowing them again does not bring it back.
    Ads::SetDisplayable(false);
    Ads::SetDisplayable(true);
    EXPECT_FALSE(widget.GetNode().ActiveSelf());
}

TEST_F(AdWidgetsTest, TheInterstitialButtonsReportWhatBecameOfTheAd) {
    Serve(INTERSTITIAL, {APPLOVIN});
    Serve(RWD_INTER, {ADMOB});
    Start();
    // Moved up by 200 so that the two buttons do not lie on top of each other.
    Record(Show([](Node& root) { return theme::InterstitialButton(root, "breakBtn", "").At(0, 200); }));
    Record(Show([](Node& root) { return theme::RewardInterstitialButton(root, "bonusBtn", ""); }));
    Press("breakBtn");
    EXPECT_ANY_THROW(Tap("bonusBtn")) << "the ad covers the game";
    EXPECT_THAT(outcomes, IsEmpty());
    // The tap lands in the middle of the ad and counts as a click on it, which leaves the ad open.
    Tap(kScreenSize / 2.0f);
    Press("adCloseBtn");
    EXPECT_THAT(Reported("interstitial_click"), SizeIs(1));
    Press("bonusBtn");
    Press("adSkipBtn");
    EXPECT_THAT(outcomes, ElementsAre(true, false));

    Ads::SetDisplayable(false);
    // With ads refused, both buttons still report false, so a game waiting for either one can go
    // on.
    Press("breakBtn");
    Press("bonusBtn");
    EXPECT_THAT(outcomes, ElementsAre(true, false, false, false));
}

TEST_F(AdWidgetsTest, ANativeAdCoversItsFrameWhileThatIsEnabledAndAdsAreOn) {
    for (const AdsNetworkID network : {ADMOB, APPLOVIN}) {
        Restart();
        Display::Ins().SetSize(1000, 960);
        Settings().nativeAds.noDelayRefresh = true;
        Serve(NATIVE, {network});
        // A stalled load neither succeeds nor fails, so the frame appears without an ad. Once the
        // stall is lifted, the ad must fill the frame without another request.
        Faults::Ins().Stall("ads.load");
        Start();
        auto& frame = Show([](Node& root) { return theme::NativeAdSlot(root).At(40, -300); });
        EXPECT_THAT(Reported("native_no_fill"), SizeIs(1));
        EXPECT_FALSE(frame.background->ActiveSelf());

        Faults::Ins().Clear();
        Pass();
        EXPECT_TRUE(frame.background->ActiveSelf());
        const Rect card = SceneRoot().FindDescendant("AdCard")->Child(0).WorldRect();
        EXPECT_LT(glm::distance(card.min, frame.content->WorldRect().min), 3);
        EXPECT_LT(glm::distance(card.max, frame.content->WorldRect().max), 3);
        EXPECT_THAT(Reported("native"), SizeIs(1));
        EXPECT_THAT(Reported("ad_revenue_sdk"), SizeIs(1));

        // The ad follows its frame: hiding the frame removes it and showing the frame brings it
        // back. Turning the format off also hides the background.
        frame.GetNode().SetActive(false);
        EXPECT_FALSE(Stage().OnScreen(AdFormat::Native));
        frame.GetNode().SetActive(true);
        EXPECT_TRUE(Stage().OnScreen(AdFormat::Native));
        Ads::SetDisplayable(NATIVE, false);
        EXPECT_FALSE(Stage().OnScreen(AdFormat::Native));
        EXPECT_FALSE(frame.background->ActiveSelf());
    }
}

TEST_F(AdWidgetsTest, TheStripFollowsTheBannerAndTheSafeArea) {
    Display::Ins().SetSize(540, 960);
    Display::Ins().dpi = 96;
    Serve(BANNER, {APPLOVIN});
    Start();
    Node& strip = theme::BannerStrip(*screen);
    strip.Require<UIAdsBannerBackground>().safeArea = theme::Box(*screen).Add<SafeArea>();
    Pass();
    EXPECT_FALSE(strip.ActiveSelf());

    Ads::ShowBanner();
    Pass();
    EXPECT_NEAR(strip.Size().y, 130, 0.01);
    EXPECT_EQ(SceneRoot().FindDescendant("AdCard")->Child(0).WorldRect(), (Rect{{0, 0}, {1080, 130}}));
    // Raises the lower edge of the safe area by 20, and the strip grows from 130 to 150 to fill
    // the space below the banner.
    Display::Ins().SetSafeArea({{0, 20}, kScreenSize});
    Pass();
    EXPECT_NEAR(strip.Size().y, 150, 0.01);

    Ads::HideBanner();
    EXPECT_FALSE(strip.ActiveSelf());
}

}  // namespace
}  // namespace pelora
