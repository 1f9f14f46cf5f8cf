/*
 * Plays the main screen through the fixture's Tap and Drive commands and checks what comes of it:
 * active pages, coin counters, open popups and saved stats. A test sets stats such as the level or
 * the coins directly, acts by tap or by a call on the view, lets time pass with Drive("settle") or
 * a few frames, and then looks. The order matters, since several tests look once while an action
 * is underway and again when it has finished. Drive("start") leaves the main screen for a run,
 * where some calls behave differently.
 */
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "engine/screens/messages.h"
#include "platform/local/faults.h"
#include "screens/main/feature_lock.h"
#include "screens/main/main_page_handler.h"
#include "screens/main/main_view.h"
#include "screens/run/level_play_popup.h"
#include "screens/run/loading_popup.h"
#include "screens/screens_test.h"
#include "ui/collect/collecting_manager.h"

namespace pelora {
namespace {

using namespace UserProperty;
using MainScreenTest = ScreensTest;

TEST_F(MainScreenTest, EachPageHasItsBackgroundAndItsCounter) {
    const MainPageHandler& pages = *UIMainView::Instance()->mainPageHandler;
    // Both tab flags false means the home page, the one page where the settings button takes a
    // tap. The counter is compared by identity with the animation's target, so coins flying to a
    // hidden page's counter would fail here.
    const auto expectPage = [&](bool shop, bool collection, const Handle<Node>& counter) {
        EXPECT_EQ(MainView::Ins()->ShopBG->GetNode().ActiveSelf(), shop);
        EXPECT_EQ(MainView::Ins()->CollectionBG->GetNode().ActiveSelf(), collection);
        EXPECT_EQ(CanTap("settingsBtn"), !shop && !collection);
        EXPECT_EQ(pages.animConfig->target.Get(), counter.Get());
        EXPECT_TRUE(counter->ActiveInHierarchy());
    };

    expectPage(false, false, pages.homeCoinTransform);
    Tap("addCoinBtn");
    expectPage(true, false, pages.shopCoinTransform);
    Tap("collectionTabBtn");
    expectPage(false, true, pages.collectionCoinTransform);
    // One drag from the collection page turns back to the home page, and the coin target has to
    // follow a drag as it follows a tap.
    Drive("drag 60 60 480 60");
    Drive("settle");
    expectPage(false, false, pages.homeCoinTransform);
}

TEST_F(MainScreenTest, EveryButtonOfEveryViewAndPopupDoesSomething) {
    const auto expectWired = [](Node& root) {
        // A button may listen on either event, so it fails just when both are empty.
        for (const Button* button : root.FindAllInChildren<Button>()) {
            EXPECT_FALSE(button->onClick.Empty() && button->onPointerDown.Empty())
                << root.Name() << ' ' << button->Name();
        }
    };
    SetLevel(11);
    for (const char* tab : {"shopTabBtn", "collectionTabBtn", "homeTabBtn"}) {
        Tap(tab);
        expectWired(Find("MainView"));
    }
    StartRun({"Hammer"});
    SetLevel(11);
    expectWired(Find("IngameView"));
    for (const std::string name :
         {"LevelPlayPopup", "OutOfSpacePopup", "GameOverPopup", "UseBoosterPopup", "SettingPopup", "RatingPopup",
          "DailyTaskPopup", "CollectionPopup", "StorePopup", "SpecialOfferPopup", "StarterPackPopup", "RemoveAdsPopup",
          "BakeryGiftPopup", "PieSpinPopup"}) {
        Drive("open " + name);
        Drive("settle");
        // A popup with perks is checked after one has been chosen, the others as they open.
        if (CanTap("perkBtn1")) Tap("perkBtn1");
        RunFrames(2);
        Node& popup = Popups::Ins().FindVisible(name)->GetNode();
        expectWired(popup);
        // Destroying the node spares the loop from knowing how each popup closes. The extra frame
        // lets the removal finish before the next one opens.
        popup.Destroy();
        RunFrames(1);
    }
}

TEST_F(MainScreenTest, TheDonutBoxNamesTheMapBeingPlayedAndAfterTheLastOneThatOne) {
    const Label& label = *SceneRoot().FindDescendant("MapName")->Get<Label>();
    const std::vector<MapsData>& maps = MapsConfig::Ins().Maps;
    // The last index is one past the end of the map list. It has to show the last map's name
    // instead of reading beyond the list.
    for (const auto& [index, name] : {std::pair{0, "Corner Bakery"}, std::pair{1, "Market Square"},
                                      std::pair{static_cast<int>(maps.size()), maps.back().name.c_str()}}) {
        SetCurrentMapIndex(index);
        EXPECT_EQ(label.Text(), name) << index;
    }
}

TEST_F(MainScreenTest, ShowShopClosesPopupsButOnlyOnTheMainScreen) {
    Tap("settingsBtn");
    UIMainView::ShowShop();
    Drive("settle");
    EXPECT_FALSE(IsOpen("SettingPopup"));
    EXPECT_TRUE(Find("ShopTab").ActiveInHierarchy());

    Drive("start");
    Tap("settingsBtn");
    UIMainView::ShowShop();
    Drive("settle");
    EXPECT_TRUE(IsOpen("SettingPopup"));
}

TEST_F(MainScreenTest, PlayPressedTwiceEntersTheRunOnceAndGainsWaitMeanwhile) {
    int entries = 0;
    GameEvents::On("GoToIngame").Add(*this, [&](const auto&) { ++entries; });
    SetIsGameOver(0);

    UIMainView::Instance()->OnPlayBtnClick();
    // Five frames put the second press inside the transition that the first one began.
    RunFrames(5);
    UIMainView::Instance()->OnPlayBtnClick();
    EXPECT_FALSE(CollectingManager::Ins().AllowCollect);
    Drive("settle");

    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(CollectingManager::Ins().AllowCollect);
}

TEST_F(MainScreenTest, WithoutALoadingDurationNothingOpens) {
    SetLoadingDuration(0);
    // The callback fails the test if it ever runs, and the second that follows shows that it was
    // not merely delayed.
    EXPECT_FALSE(LoadingPopup::Show([] { ADD_FAILURE(); }));
    RunSeconds(1);
}

TEST_F(MainScreenTest, AMissingBoosterIsBoughtForItsPriceAndIsNotChosenByThat) {
    SetBoosterHammer(0);
    SetBoosterBrush(0);
    // 799 coins pay for the hammer and leave 399, so the hammer costs 400. The remainder does not
    // cover the brush, and that purchase opens the store instead.
    Coin::SetValue(799);
    Tap("playBtn");
    EXPECT_FALSE(CanTap("chooseHammerBtn"));
    // The piping bag is still in stock, so it can be chosen but not bought.
    EXPECT_FALSE(CanTap("buyPipingBagBtn"));

    Tap("buyHammerBtn");
    EXPECT_EQ(BoosterHammer(), 1);
    EXPECT_TRUE(CanTap("chooseHammerBtn"));
    Tap("choosePipingBagBtn");
    Tap("buyBrushBtn");
    EXPECT_EQ(BoosterBrush(), 0);
    EXPECT_EQ(Coin::Value(), 399);
    EXPECT_TRUE(IsOpen("StorePopup"));

    Drive("start");
    EXPECT_THAT(SelectBoosterLocalData::Ins().selectedBoosters, testing::ElementsAre(kBoosterPipingBag));
}

TEST_F(MainScreenTest, ALockedButtonOpensAsSoonAsItsLevelIsReached) {
    Node& button = Find("settingsBtn");
    // The button is off while the lock is put together, so that the lock first becomes active with
    // both of its fields set.
    button.SetActive(false);
    auto& lock = button.Add<FeatureLock>();
    lock.boosterBtn = button.Get<Button>();
    lock.lockIcon = button.AddChild("Padlock");
    button.SetActive(true);
    EXPECT_FALSE(CanTap("settingsBtn"));
    EXPECT_TRUE(lock.lockIcon->ActiveSelf());

    SetLevel(2);
    EXPECT_TRUE(CanTap("settingsBtn"));
    EXPECT_FALSE(lock.lockIcon->ActiveSelf());
}

TEST_F(MainScreenTest, TheNoConnectionPopupStaysUntilTheConnectionIsBack) {
    Faults::Ins().Fail("http.reachable");
    ASSERT_TRUE(RunUntil([] { return IsOpen("NoInternetPopup"); }));
    Drive("settle");
    // Retrying while the fault still holds must not dismiss the popup.
    Tap("retryBtn");
    EXPECT_TRUE(IsOpen("NoInternetPopup"));

    Faults::Ins().Clear();
    EXPECT_TRUE(RunUntil([] { return !IsOpen("NoInternetPopup"); }));

    Launch();
    Faults::Ins().Fail("http");
    EXPECT_TRUE(RunUntil([] { return IsOpen("NoInternetPopup"); })) << "offline from the start";
}

TEST_F(MainScreenTest, AKillKeepsABoughtBoosterWithItsCoinsOrNeither) {
    // Coins and hammers are compared as a pair. With the hammer at 400, the state is {1000, 0}
    // before and {600, 1} after; a kill that left {600, 0} or {1000, 1} would match neither.
    ExpectWholeOrNothing({"a booster for the run",
                          [] {
                              SetBoosterHammer(0);
                              Coin::SetValue(1000);
                          },
                          [this] { Tap("playBtn"); }, [this] { Drive("tap buyHammerBtn"); },
                          [] { return std::vector<double>{Coin::Value(), static_cast<double>(BoosterHammer())}; }});
}

}  // namespace
}  // namespace pelora
