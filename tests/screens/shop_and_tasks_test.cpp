/*
 * Plays through the daily tasks, the shop's gifts and the countdowns, on a game whose clock,
 * server and ads the tests steer. Most tests set the player's state through UserProperty, act by
 * tapping or by calling a handler, and then compare coins, counts and shown text. Claims are also
 * cut short by kills, to show that a payment and the count it uses up are saved together. Time is
 * moved by skipping, waiting or setting the calendar, since selections, gifts and timers change
 * with the day.
 */
#include "board/board_screens.h"
#include "board/state/currencies.h"
#include "board/state/game_actions.h"
#include "core/core_handler.h"
#include "engine/core/template.h"
#include "engine/data/calendar.h"
#include "platform/local/faults.h"
#include "progression/quests/user_quest.h"
#include "screens/screens_test.h"
#include "screens/shop/free_gifts.h"
#include "screens/shop/shop_widgets.h"
#include "screens/tasks/daily_task_manager.h"
#include "screens/tasks/daily_task_views.h"
#include "ui/rewards/rewards_layout.h"

namespace pelora {
namespace {

using testing::ElementsAre;

// Adds a way to build a task list apart from the screen, with made-up candidates, so that the
// choice among them can be compared from one day to the next.
class DailyTasksTest : public ScreensTest {
protected:
    /// The names of the cells that a list with so many candidates shows.
    static std::vector<std::string> Spawn(int candidates) {
        const auto build = [candidates](Node& root) {
            auto& list = root.Add<SpawnRandomDailyTaskPrefabs>();
            for (int id = 0; id < candidates; ++id) {
                const std::string name = fmt::format("Task{}", id);
                // Each candidate needs a template of its own name, as the list creates its cells
                // from templates. An empty one is enough, because just the cell's name is read.
                Templates::Ins().Add(TemplateKind::Piece, name, [](Node&) {});
                list.dailyQuests.push_back({{id, name}, name, {name}});
            }
        };
        std::vector<std::string> names;
        for (const Node* cell : Instantiate({"Tasks", build}).Children()) names.push_back(cell->Name());
        return names;
    }
};

TEST_F(DailyTasksTest, OnlyTheSmallCombosCountAndOnlyFromTheUnlockLevel) {
    std::vector<int> sent;
    CoreHandler::OnGameActionEvent().Add(*world, [&](const ActionData& action) { sent.push_back(action.id); });
    const auto play = [] {
        // Plays combos 1 to 6 and then a win, so the expected list shows both which kinds of
        // action are sent and in what order.
        for (int combo = 1; combo <= 6; ++combo) BoardScreens::Ins().DoDailyTaskIngameCombo(combo);
        BoardScreens::Ins().DoDailyTaskWinLevel();
    };
    UserProperty::SetLevel(10);
    play();
    EXPECT_THAT(sent, ElementsAre());

    UserProperty::SetLevel(11);
    sent.clear();
    play();
    using namespace GameActions;
    // Three of the six combos are reported. The one win sends two actions, first the win without a
    // booster and then the plain win.
    EXPECT_THAT(sent, ElementsAre(kIngamecombo, kIngamecombo, kIngamecombo, kWinlevelwithoutbooster, kWinlevel));
}

TEST_F(DailyTasksTest, FourClaimsOpenTheChestAndPutOutTheBadge) {
    UserProperty::SetLevel(11);
    const Node& badge = *Find("dailyTaskBtn").FindDescendant("notiNode");
    EXPECT_FALSE(badge.ActiveInHierarchy());
    // Five wins and five combos, with the free coin below, make all four tasks claimable while
    // leaving the claiming itself to the taps.
    for (int round = 0; round < 5; ++round) {
        DailyTaskManager::DoDailyTaskWinLevel();
        DailyTaskManager::DoDailyTaskIngameCombo(3);
    }
    DailyTaskManager::DoDailyTaskGetFreeCoin();
    EXPECT_TRUE(badge.ActiveInHierarchy());

    Tap("dailyTaskBtn");
    for (const char* task : {"WinLevels", "WinUnaided", "Combos", "FreeCoins"}) {
        // Checked before each claim, so the chest must stay shut after none, one, two and three
        // claims and open after the fourth.
        EXPECT_FALSE(CanTap("claimBonusBtn"));
        Tap(fmt::format("claim{}Btn", task));
    }
    // Read after the four claims, so that the 500 is what the chest alone pays.
    const double before = Coin::Value();
    Tap("claimBonusBtn");
    EXPECT_EQ(Coin::Value() - before, 500);
    EXPECT_EQ(UserQuest::Ins().FindByAction(GameActions::kTaskcomplete).at(0)->Progress().value, 4);
    EXPECT_FALSE(badge.ActiveInHierarchy());
}

// A row's title keeps the size of its siblings: none shrinks to fit beside its reward.
TEST_F(DailyTasksTest, EveryTaskTitleIsSetAtOneSize) {
    UserProperty::SetLevel(11);
    Tap("dailyTaskBtn");
    RunFrames();
    const std::vector<UIDailyTask*> tasks = Find("Tasks").FindAllInChildren<UIDailyTask>();
    // Stops the test if the list is not complete. With an empty list the loop below would pass
    // without comparing anything.
    ASSERT_EQ(tasks.size(), 4u);
    for (const UIDailyTask* task : tasks) {
        SCOPED_TRACE(task->descriptionText->Text());
        // The shown size differs from the style's size when a label has been shrunk to fit, so
        // equality means the title had room enough.
        EXPECT_EQ(task->descriptionText->ShownFontSize(), task->descriptionText->style.size);
    }
}

TEST_F(DailyTasksTest, ASelectionLastsForItsDayAndIsThenReplaced) {
    const std::vector<std::string> first = Spawn(12);
    // A set drops duplicates, so a size of 4 also means that no task was picked twice.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 4);
    EXPECT_EQ(Spawn(12), first);
    // The same choice after a new boot has to come from saved data, not from the list built
    // before.
    Boot();
    EXPECT_EQ(Spawn(12), first);

    Drive("skip 86400");
    // A day of 86400 seconds has passed. The new seed takes effect with the restart and makes the
    // new draw differ from the first.
    options.seed = 2;
    Restart();
    EXPECT_NE(Spawn(12), first);
    // Still four and not eight: the new day's selection takes the place of the old one instead of
    // being added to it.
    EXPECT_EQ(UserSaveData::Ins().UserTodayDailyQuest.size(), 4);
    // With fewer candidates than places, the list shows each candidate once. The order is left
    // open.
    EXPECT_THAT(Spawn(2), testing::UnorderedElementsAre("Task0", "Task1"));
}

TEST_F(DailyTasksTest, AKillKeepsAClaimWithItsCountOrNeither) {
    ExpectWholeOrNothing({"a daily task", [] { UserProperty::SetLevel(11); },
                          [this] {
                              // Makes the task claimable after the restart, so this step is not
                              // among the writes at which the claim is cut short.
                              DailyTaskManager::DoDailyTaskGetFreeCoin();
                              Tap("dailyTaskBtn");
                          },
                          [this] {
                              // Does nothing when the claim is not on offer. The tap is not
                              // followed by a settle here, unlike in Tap.
                              if (CanTap("claimFreeCoinsBtn")) Drive("tap claimFreeCoinsBtn");
                          },
                          [] {
                              // The coins paid and the number of completed tasks must change
                              // together or not at all.
                              const QuestPtr count = UserQuest::Ins().FindByAction(GameActions::kTaskcomplete).at(0);
                              return std::vector<double>{Coin::Value(), static_cast<double>(count->Progress().value)};
                          }});
}

using ShopTest = ScreensTest;

TEST_F(ShopTest, AKillKeepsAGiftWithWhatItUsesUpOrNeither) {
    // Looked up at each use, because a restart builds the scene anew and a kept pointer would
    // outlive its node.
    const auto gifts = [] { return FindInScene<ShopGiftClaim>(); };
    // Counts the daily coin quests for which CanClaim is false. If this figure changes, the coins
    // must have changed with it.
    const auto dailyCoinsLeft = [] {
        return std::ranges::count_if(UserQuest::Ins().FindByAction(GameActions::kFreecoindaily),
                                     [](const QuestPtr& quest) { return !quest->CanClaim(); });
    };
    ExpectWholeOrNothing(
        {"the coins of an ad", [] { UserProperty::SetShopRewardAdsCount(3); }, [this] { Tap("shopTabBtn"); },
         [&] { gifts()->OnAdsFreeCoinBtnClick(); },
         [] { return std::vector<double>{Coin::Value(), static_cast<double>(UserProperty::ShopRewardAdsCount())}; }});
    ExpectWholeOrNothing({"the daily coins", [] { UserProperty::SetLevel(11); }, [this] { Tap("shopTabBtn"); },
                          [&] { gifts()->OnDailyFreeCoinBtnClick(); },
                          [&] { return std::vector<double>{Coin::Value(), static_cast<double>(dailyCoinsLeft())}; }});
}

TEST_F(ShopTest, ARewardThatComesAfterTheDaysLastPaysNothing) {
    Tap("shopTabBtn");
    Tap("adsPackBtn");
    // The ad is already open when the count drops to 0, so the check made before it started is no
    // longer enough. Closing the ad must look at the count again.
    UserProperty::SetShopRewardAdsCount(0);
    Tap("adCloseBtn");
    // Calls the handlers directly, past the buttons, so that their own conditions are what keeps
    // the gifts back.
    FindInScene<ShopGiftClaim>()->OnAdsFreeCoinBtnClick();
    FindInScene<ShopGiftClaim>()->OnDailyFreeCoinBtnClick();
    EXPECT_EQ(UserProperty::BoosterHammer(), 3);
    EXPECT_EQ(Coin::Value(), 1000);
    EXPECT_EQ(UserProperty::ShopRewardAdsCount(), 0);
    for (const UIShopNode* badge : SceneRoot().FindAllInChildren<UIShopNode>()) EXPECT_FALSE(badge->node->ActiveSelf());
}

TEST_F(ShopTest, TheAdRewardsAreRestockedOnlyWhenTheServerHasMovedTheirTimer) {
    options.launch.profile = "connected";
    // The fixture has already booted with the former profile, so the new one needs a restart to
    // take effect.
    Restart();
    // Leaves the shop and comes back, then waits half a second to give the server's answer time to
    // arrive.
    const auto countAtNextVisit = [this] {
        Tap("homeTabBtn");
        Tap("shopTabBtn");
        Drive("wait 0.5");
        return UserProperty::ShopRewardAdsCount();
    };
    Tap("shopTabBtn");
    UserProperty::SetShopRewardAdsCount(0);
    Drive("skip 172800");
    // Two days have passed on the device, but with the server's functions failing the count must
    // stay at 0. The device's clock alone does not restock.
    Faults::Ins().Fail("cloud.functions");
    Drive("wait 0.1");
    Tap("adCloseBtn");
    EXPECT_EQ(countAtNextVisit(), 0);

    Faults::Ins().Clear();
    EXPECT_EQ(countAtNextVisit(), 3);
    // One ad is left and the timer has just been moved, so another visit must keep 1 and not fill
    // up to 3 again.
    UserProperty::SetShopRewardAdsCount(1);
    EXPECT_EQ(countAtNextVisit(), 1);
}

class AdRewardsAtMidnightTest : public ScreensTest, public testing::WithParamInterface<const char*> {
protected:
    // Profile, zone and clock have to be set before the base class boots the game, which starts
    // with them. The clock begins on the day before the short one, so the loop below meets 24
    // hours first and then 23.
    void SetUp() override {
        options.launch.profile = GetParam();
        UseZone("America/New_York");
        options.now = DateTime::Parse("2026-03-07T09:00:00");
        ScreensTest::SetUp();
    }
};

// In New York 8 March has 23 hours. The open shop renews the ad rewards' count at each real midnight, with the daily
// gift, and not a second before.
TEST_P(AdRewardsAtMidnightTest, TheOpenShopReadsTheNewDaysCountAtTheNewDay) {
    UserProperty::SetLevel(11);
    Tap("shopTabBtn");
    for (const double hours : {24, 23}) {
        SCOPED_TRACE(fmt::format("a day of {} hours", hours));
        const DateTime midnight = Calendar::Ins().Today().AddDays(1);
        // Compares the two midnights in UTC, where the missing hour shows: the second day must
        // last 82800 seconds and not 86400.
        ASSERT_EQ((midnight.ToUtc() - Calendar::Ins().Today().ToUtc()).TotalSeconds(), hours * 3600);
        // Takes the daily gift where it is on offer, so that its return after midnight can be
        // seen.
        if (CanTap("dailyFreeCoinBtn")) Tap("dailyFreeCoinBtn");
        UserProperty::SetShopRewardAdsCount(1);
        // Stops 1.5 seconds short of midnight. The wait of 1 second leaves half a second, in which
        // the old count must still be shown. The later wait of 1.5 ends one second into the new
        // day.
        Drive(fmt::format("skip {}", Calendar::Ins().Until(midnight).TotalSeconds() - 1.5));
        Drive("wait 1");
        if (CanTap("adCloseBtn")) Tap("adCloseBtn");
        EXPECT_TRUE(Shows("1 left"));
        EXPECT_FALSE(CanTap("dailyFreeCoinBtn"));

        Drive("wait 1.5");
        EXPECT_EQ(UserProperty::ShopRewardAdsCount(), 3);
        EXPECT_TRUE(Shows("3 left"));
        EXPECT_TRUE(CanTap("dailyFreeCoinBtn"));
        EXPECT_TRUE(CanTap("adsPackBtn"));
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, AdRewardsAtMidnightTest, testing::Values("offline", "connected"));

TEST_F(ShopTest, AnOfferMayCloseBeforeTheServerHasToldItsTime) {
    options.launch.profile = "connected";
    Restart();
    Faults::Ins().Stall("cloud.functions");
    Tap("specialOfferBtn");
    EXPECT_FALSE(Shows("14h"));
    // Closes the popup while its request is still held back. The answer is let through after the
    // popup has been opened again, and that one must show the time.
    Tap("closeBtn");
    Tap("specialOfferBtn");
    Faults::Ins().Clear();
    Drive("wait 0.5");
    EXPECT_TRUE(Shows("14h 59m"));
}

class MidnightCountdownTest : public ScreensTest, public testing::WithParamInterface<const char*> {
protected:
    // The level is set after the base class has booted the game, as it belongs to the running
    // player's state.
    void SetUp() override {
        options.launch.profile = GetParam();
        ScreensTest::SetUp();
        UserProperty::SetLevel(11);
    }

    /// What the open popup's countdown to midnight shows in turn, frame by frame, for so many seconds.
    std::vector<std::string> ShownFor(double seconds) {
        // The two popups use different countdown types. One of them must be open, since the second
        // lookup is used without a check for null.
        const auto* tasks = FindInScene<UINewTasksCountdown>();
        const Label& label =
            tasks ? *tasks->countDownTime->timeText : *FindInScene<UIFakeCountdown>()->countDownTime->timeText;
        std::vector<std::string> shown;
        for (double run = 0; run < seconds; run += 0.1) {
            Drive("wait 0.1");
            // Adds a text when it differs from the last one, so ten frames of "00m 02s" make one
            // entry.
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
        return shown;
    }
};

// Zero is shown no longer than it takes the server to answer.
TEST_P(MidnightCountdownTest, RunsOutAtMidnightAndGoesOnToTheNextAlsoInAPause) {
    const struct {
        const char* popup;
        bool paused;
        std::vector<std::string> shown;
    } cases[] = {{"dailyTaskBtn", false, {"00m 02s", "00m 01s", "23h 59m"}},
                 {"dailyTaskBtn", true, {"23h 59m"}},
                 {"specialOfferBtn", false, {"00m 02s", "00m 01s", "23h 59m"}},
                 {"specialOfferBtn", true, {"23h 59m"}}};
    for (const auto& [popup, paused, shown] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", popup, paused ? ", paused" : ""));
        // With 2.5 seconds to go, the countdown has time to show 2 and 1 before it turns to the
        // next day.
        Calendar::Ins().Set(Calendar::Ins().Today().AddDays(1).AddSeconds(-2.5));
        Tap(popup);
        if (paused) {
            Drive("pause");
            // Midnight passes during the pause, so after it the old day's last seconds must not
            // appear.
            Drive("skip 30");
            Drive("resume");
        }
        std::vector<std::string> seen = ShownFor(5);
        // A whole day is left at the stroke of midnight, where the server does not take a frame to answer.
        std::erase(seen, "24h 00m");
        EXPECT_EQ(seen, shown);
        if (CanTap("adCloseBtn")) Tap("adCloseBtn");
        Tap("closeBtn");
    }
}

TEST_P(MidnightCountdownTest, FollowsTheCalendarsStepsBelowASleep) {
    Tap("dailyTaskBtn");
    EXPECT_TRUE(Shows("14h 59m"));
    const DateTime before = Calendar::Ins().Now();
    for (int step = 0; step < 100; ++step) {
        // Each round moves the clock by 3 + 0.1 seconds, so 100 rounds make 310. That is 5 minutes
        // and 10 seconds, which takes the display from 14h 59m to 14h 54m.
        Drive("skip 3");
        Drive("wait 0.1");
    }
    EXPECT_NEAR((Calendar::Ins().Now() - before).TotalSeconds(), 310, 0.5);
    // Many short steps must not count as one long absence, after which an ad could be open.
    EXPECT_FALSE(CanTap("adCloseBtn"));
    // At its next tick.
    Drive("wait 1");
    EXPECT_TRUE(Shows("14h 54m"));
}

INSTANTIATE_TEST_SUITE_P(Profiles, MidnightCountdownTest, testing::Values("offline", "connected"));

TEST_F(WorldTest, ACountdownShowsItsTwoGreatestUnits) {
    UICountdownTimeExt countdown;
    // The smaller units are cut off, not rounded: 90.9 gives 30 seconds and 3661 loses its last
    // second. Without the day format hours run past 24.
    const std::pair<double, const char*> cases[] = {{90.9, "01m 30s"}, {3599, "59m 59s"},  {3600, "1h 00m"},
                                                    {3661, "1h 01m"},  {86399, "23h 59m"}, {89975, "24h 59m"},
                                                    {93600, "26h 00m"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(countdown.ToTimeFormat(seconds), text);
    countdown.setDayFormat = true;
    EXPECT_EQ(countdown.ToTimeFormat(93600), "1d 2h");
}

TEST_F(ShopTest, ASurpriseShowsItsPlaceholderInsteadOfItsRewards) {
    Node& root = Instantiate({"Prize", [](Node& prize) {
                                  theme::RewardTile(prize);
                                  prize.Add<UIRewardDetailExt>().hideGroup = prize.AddChild("Chest");
                              }});
    auto& prize = root.Require<UIRewardDetailExt>();
    // The same tile is filled twice, first openly and then as a surprise, so the second pass must
    // also remove the reward that the first one put there.
    for (const bool surprise : {false, true}) {
        // Set before SetData, which decides by it what to build.
        prize.isHideReward = surprise;
        prize.SetData(QuestAsset::Ins().Quests().front()->reward.Rewards());
        EXPECT_EQ(prize.hideGroup->ActiveSelf(), surprise);
        EXPECT_EQ(root.FindAllInChildren<UIReward>().size(), surprise ? 0 : 1);
    }
}

}  // namespace
}  // namespace pelora
