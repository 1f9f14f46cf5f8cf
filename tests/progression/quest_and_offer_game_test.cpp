/*
 * Plays quests and offers through the running game, first without a screen and then with one. The
 * round-trip fixture connects the stores to the cloud document; its ComeBack saves, moves the
 * calendar, changes the device and logs in again, after which rewards taken in the same week must
 * pay nothing. The screen fixture boots the game with the showcase pack, acts through Drive
 * commands and taps, and reads the views it finds in the scene. Records are looked up by id at the
 * moment of use, because a weekly draw replaces them.
 */
#include "core/core_handler.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/messages.h"
#include "engine/screens/view.h"
#include "foundation/helpers/list_ext.h"
#include "progression/badges/ui_notify.h"
#include "progression/gacha/views/ui_spin.h"
#include "progression/offers/iap_package_process.h"
#include "progression/offers/user_store.h"
#include "progression/offers/views/offers_layout.h"
#include "progression/quests/user_quest.h"
#include "progression/quests/views/quest_progress_drawer.h"
#include "progression/quests/views/quests_layout.h"
#include "progression/quests/views/ui_quest_group.h"
#include "progression/quests/views/ui_quest_points.h"
#include "support/game_test.h"
#include "support/player_test.h"
#include "support/showcase.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::ElementsAre;

constexpr double kDay = 24 * 3600;

QuestPtr QuestOf(int id) {
    return UserQuest::Ins().Find(id);
}

InStorePackagePtr OfferOf(int id) {
    return UserStore::Ins().Find(id);
}

/// Runs with the cloud document, and with server time on or off.
class CloudRoundTripTest : public PlayerTest, public testing::WithParamInterface<bool> {
protected:
    CloudRoundTripTest() : PlayerTest(kConnected) {}

    void PrepareWorld() override { Content::Ins().AddPack(Folder()); }
    void EditDefinitions() override { FindByName(Profiles::Ins().profiles, kConnected)->syncDate = GetParam(); }
    void CreateUpdaters() override {
        UserQuest::Ins().CreateRemoteUpdater();
        UserStore::Ins().CreateRemoteUpdater();
    }

    void LogIn() {
        CoreHandler::Ins().Init();
        Await(CoreHandler::Ins().DoLogin());
        RunSeconds(1);
    }
    void ComeBack(const std::string& device, int days) {
        // The flush must come first: it puts this device's progress into the cloud document, which
        // the next device loads.
        Flush();
        Calendar::Ins().Skip(TimeSpan::FromDays(days));
        SwitchDevice(device);
        LogIn();
    }
    /// Tries to take the reward of a quest and the free gift, and says how many coins came of it.
    static double TakeWeeklyRewards() {
        // Three wins complete the wins quest for 100 coins and the gift adds 75, so the first call
        // in a week gives 175. Later calls send the wins again, which shows that more wins do not
        // open a claimed quest a second time.
        const double before = Coins();
        CoreHandler::DoAction({kWinLevel}, 3);
        UserQuest::DoClaim(QuestOf(kWinsQuest), 1);
        IAPPackageProcess::Purchase(OfferOf(kGift));
        return Coins() - before;
    }
};

TEST_P(CloudRoundTripTest, AWeeksRewardsArePaidOnceWhateverTheDeviceOrTheDay) {
    LogIn();
    EXPECT_EQ(TakeWeeklyRewards(), 175);
    UserQuest::Ins().FindGroup(kWeeklyOrders)->DoClaim(10);
    IAPPackageProcess::Purchase(OfferOf(kSmallCoins));
    CoreHandler::DoAction({kCombo, 3}, 2);

    // The days add up to 0 + 0 + 1 + 2 = 3 of the week's 7, so nothing may be drawn anew and both
    // groups still have more than 3 days left.
    for (const auto& [device, days] : {std::pair{"phone", 0}, {"tablet", 0}, {"phone", 1}, {"laptop", 2}}) {
        SCOPED_TRACE(fmt::format("{} after {} days", device, days));
        ComeBack(device, days);
        EXPECT_EQ(TakeWeeklyRewards(), 0);
        // The later calls send wins but no combos, so these 2 must come unchanged from the
        // document.
        EXPECT_EQ(QuestOf(kComboQuest)->Progress().value, 2);
        EXPECT_EQ(UserQuest::Ins().FindGroup(kWeeklyOrders)->Point(), 10);
        EXPECT_FALSE(UserQuest::Ins().HavePointReward(kWeeklyOrders));
        EXPECT_GT(UserQuest::Ins().FindGroup(kWeeklyOrders)->LastSeconds(), 3 * kDay);
        EXPECT_GT(UserStore::Ins().FindGroup(kWeeklyDeals)->LastSeconds(), 3 * kDay);
        EXPECT_FALSE(OfferOf(kSmallCoins)->DoublesNextBuy());
        // The free gift counts as a purchase too, which makes 2 with the small coins.
        EXPECT_EQ(UserStore::Ins().TotalBuy(), 2);
    }

    // With 4 more days the week is over, so the same rewards pay again, but once: the phone that
    // follows on the same day finds them taken.
    ComeBack("tablet", 4);
    EXPECT_EQ(QuestOf(kLoginQuest)->Progress().value, 1);
    EXPECT_EQ(TakeWeeklyRewards(), 175);
    ComeBack("phone", 0);
    EXPECT_EQ(TakeWeeklyRewards(), 0);
}

INSTANTIATE_TEST_SUITE_P(ServerTime, CloudRoundTripTest, testing::Bool());

class ShowcaseScreenTest : public GameTest {
protected:
    ShowcaseScreenTest() {
        UsePack("showcase");
        Boot();
    }

    void Tap(Handle<Button> button) {
        const Vec2 at = button->GetNode().WorldRect().Center();
        // Drive takes half-size coordinates that run down from the top, while the world's run up
        // from the bottom. A centre 200 from the left and 100 below the upper edge becomes "tap
        // 100 50".
        Drive(fmt::format("tap {} {}", at.x / 2, (kScreenSize.y - at.y) / 2));
        Drive("settle");
    }
    /// The game stays open, and the ad that greets its return is closed.
    void PassAWeek() {
        Drive(fmt::format("skip {}", 7 * kDay));
        // As in the game, the world wakes at its next frame, before anything else can look at the calendar.
        RunFrames();
        Await(CoreHandler::Ins().DoLogin());
        Drive("wait 0.1");
        Drive("tap adCloseBtn");
        Drive("settle");
    }
    template <class T>
    static std::vector<T*> OnScreen() {
        return SceneRoot().FindAllInChildren<T>();
    }
    /// Builds something on a canvas of its own, and lets it reach its first frame.
    void Mount(const std::function<void(Node&)>& build) {
        Instantiate({"Stage", [&](Node& root) {
                         root.Add<Canvas>(1);
                         build(root);
                     }});
        Drive("wait 0.1");
    }
};

using QuestScreenTest = ShowcaseScreenTest;

TEST_F(QuestScreenTest, TheListSortsByStatusAndPaysQuestsAndMilestonesOnce) {
    CoreHandler::DoAction({kWinLevel}, 2);
    Drive("open QuestGroupPopup");
    Drive("wait 8");
    const auto order = [] {
        return ListExt::Map(OnScreen<UIQuest>(), [](UIQuest* cell) { return cell->Quest()->detailId; });
    };
    EXPECT_THAT(order(), ElementsAre(kLoginQuest, kWinsQuest, kLevelQuest, kMixedQuest, kComboQuest));
    const auto markers = OnScreen<UIQuestPointReward>();
    const Rect bar = markers.at(0)->GetNode().Parent()->WorldRect();
    // The bar ends at 40 points, so a marker at its middle stands for 20.
    EXPECT_NEAR(markers.at(1)->GetNode().Position().x, bar.Center().x, 1);
    EXPECT_FALSE(markers[0]->button->Interactable());

    const double coins = Coins();
    Drive("tap claimButton");
    // The claimed quest has to drop to the end of the list with the tap, before any further wait.
    EXPECT_EQ(order().back(), kLoginQuest);
    Drive("wait 2");
    EXPECT_EQ(std::ranges::count(Audio::Ins().History(), "Sfx/CoinImpact"), 10);
    EXPECT_TRUE(Shows("10/40"));
    const UIQuestPointProgress& points = *OnScreen<UIQuestPointProgress>().at(0);
    EXPECT_EQ(points.MaxRequired(), 40);
    EXPECT_EQ(points.QuestGroup()->ToString(), "Weekly Orders");

    // The tap claims the milestone and the direct call tries it a second time. The total shows one
    // payment of 50 for the quest and one of 200 for the milestone.
    Tap(markers[0]->button);
    markers[0]->ClaimReward();
    EXPECT_EQ(Coins(), coins + 50 + 200);
    EXPECT_TRUE(markers[0]->claimedNode->ActiveSelf());
    EXPECT_THAT(OnScreen<UIQuestGroup>().at(0)->QuestGroup()->ClaimedKeys(), ElementsAre(10));

    PassAWeek();
    EXPECT_TRUE(Shows("0/40"));
    EXPECT_GT(OnScreen<UICountDownTime>().at(0)->Seconds(), 6 * kDay);
}

TEST_F(QuestScreenTest, AFixedCellFollowsARefreshAndIsInertWithoutItsQuest) {
    std::vector<Handle<UIQuest>> cells;
    Mount([&](Node& root) {
        Node& column = theme::Column(root);
        // The second batch is not held yet, since it follows the first, so the middle cell has no
        // quest and its two calls below must do nothing.
        for (const int id : {kLoginQuest, kSecondBatch, kComboQuest}) {
            DressQuestCell(*cells.emplace_back(column.AddChild("Cell").Add<UIQuest>()));
            cells.back()->questId = id;
        }
    });
    cells[1]->DoClaim();
    cells[1]->DoNavigation();
    EXPECT_FALSE(cells[1]->claimButton->Interactable());

    // The cell was filled with last week's login quest. It must now claim the record drawn since,
    // which is the one QuestOf finds.
    PassAWeek();
    Tap(cells[0]->claimButton);
    EXPECT_TRUE(QuestOf(kLoginQuest)->Claimed());

    Owner listener;
    bool sent = false;
    GameEvents::On("GoToIngame").Set(listener, [&](const auto&) { sent = true; });
    Tap(cells[2]->navigationButton);
    EXPECT_TRUE(RunUntil([&] { return sent; }, 1));
}

TEST_F(QuestScreenTest, TheDrawerShowsEachAdvancedQuestInTurnAgainstItsOwnTarget) {
    Drawer& drawer = *Drawer::Find(QuestProgressDrawer::kDrawerName);
    EXPECT_TRUE(drawer.Closed()) << "the login quest is silent";

    CoreHandler::DoAction({kWinLevel}, 3);
    // Three wins advance two quests. The drawer runs the first from 0 to its own target of 3, and
    // then shows the other, where the same 3 wins count toward 10.
    EXPECT_TRUE(Shows("Busy Baker") && Shows("0 / 3"));
    EXPECT_TRUE(RunUntil([] { return Shows("3 / 3"); }));
    EXPECT_TRUE(RunUntil([] { return Shows("All-rounder") && Shows("3 / 10"); }));
    EXPECT_TRUE(RunUntil([&] { return drawer.Closed(); }));
    RunFrames(2);

    CoreHandler::DoAction({kWinLevel}, 1);
    EXPECT_TRUE(Shows("All-rounder")) << "a quest that was complete already is left out";

    // Ten quests and then one more are taken without the message; the next one meets the limit.
    QuestProgressDrawer::Open(QuestList(10, QuestOf(kWinsQuest)));
    QuestProgressDrawer::Open({QuestOf(kWinsQuest)});
    EXPECT_FALSE(Logged("PendingQuests reaches capacity (10)"));
    QuestProgressDrawer::Open({QuestOf(kWinsQuest)});
    EXPECT_TRUE(Logged("PendingQuests reaches capacity (10)"));
}

using OfferScreenTest = ShowcaseScreenTest;

TEST_F(OfferScreenTest, TheListSellsItsStockAndEndsAPromotionInSight) {
    ShowOfferGroup(kWeeklyDeals);
    Drive("settle");
    const auto card = [](int index) { return OnScreen<UIIAPPackage>().at(index); };
    EXPECT_EQ(card(2)->InStorePackage(), OfferOf(kGift));
    // $2.99 in place of $4.99 saves about 40%, which is the percentage on show.
    EXPECT_TRUE(Shows("Tool Box Sale") && Shows("$2.99") && Shows("$4.99") && Shows("40%") && Shows("2 left"));

    // 18,000 seconds are 5 hours, enough to end the promotion, and the further wait lets the open
    // list notice it.
    Drive("skip 18000");
    Drive("wait 1.1");
    Drive("tap adCloseBtn");
    EXPECT_EQ(card(0)->priceText->Text(), "$4.99");
    EXPECT_FALSE(card(0)->oldPriceText->GetNode().ActiveSelf() || card(0)->promotionNode->ActiveSelf());

    const double coins = Coins();
    Tap(card(0)->purchaseButton);
    Tap(card(0)->purchaseButton);
    EXPECT_EQ(card(0)->InStorePackage(), OfferOf(kToolBox))
        << "an offer that sells out keeps its row while the list is open";
    EXPECT_FALSE(card(0)->purchaseButton->Interactable());
    // The direct call goes around the disabled button, so the sale itself must refuse a third box.
    // The two that were in stock account for the 2000 coins.
    card(0)->OnPurchaseClicked();
    EXPECT_EQ(Coins(), coins + 2000);
}

TEST_F(OfferScreenTest, FixedCardsAndButtonsSellTheRecordOfTheLatestDraw) {
    Handle<UIIAPPackage> card;
    Handle<UIIAPButton> button;
    Handle<UIIAPButton> unknown;
    Handle<UIIAPPackageGroupRefreshTime> rotating;
    Handle<UIIAPPackageGroupRefreshTime> standing;
    Mount([&](Node& root) {
        Node& column = theme::Column(root);
        card = column.AddChild("Card").Add<UIIAPPackage>();
        card->packageId = kGift;
        theme::DressOfferCard(*card);
        button = theme::OfferButton(column, "giftBtn", kGift);
        // No package has this id, so the button hides itself. So does the pill of the coin packs,
        // a group without a next draw.
        unknown = theme::OfferButton(column, "unknownBtn", 1234);
        rotating = theme::NextDrawPill(column, kWeeklyDeals);
        standing = theme::NextDrawPill(column, kCoinPacks);
    });
    EXPECT_FALSE(unknown->GetNode().ActiveSelf() || standing->GetNode().ActiveSelf());

    const double coins = Coins();
    Drive("tap giftBtn");
    // A second try that goes around the button: the gift is sold out and must not pay again. The
    // final sum of 2 * 75 is one gift for each of the two weeks.
    button->OnPurchaseClicked();
    EXPECT_FALSE(card->GetNode().ActiveSelf() || button->GetNode().Require<Button>().Interactable());

    PassAWeek();
    EXPECT_GT(rotating->refreshTime->Seconds(), 6 * kDay);
    EXPECT_EQ(button->InStorePackage(), OfferOf(kGift));
    EXPECT_EQ(card->Group(), UserStore::Ins().FindGroup(kWeeklyDeals));
    Tap(card->purchaseButton);
    EXPECT_TRUE(OfferOf(kGift)->OutStock());
    EXPECT_EQ(Coins(), coins + 2 * 75);
}

TEST_F(OfferScreenTest, ANextDrawWithoutACountdownStillShowsWhetherTheGroupRotates) {
    Handle<UIIAPPackageGroupRefreshTime> rotating;
    // This view is given no countdown, so the refresh a week later has to work without one and
    // raise no exception.
    Mount([&](Node& root) {
        rotating = root.AddChild("NextDraw").Add<UIIAPPackageGroupRefreshTime>();
        rotating->groupId = kWeeklyDeals;
    });
    PassAWeek();
    EXPECT_TRUE(rotating->GetNode().ActiveSelf());
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST_F(OfferScreenTest, APackageWithACardOfItsOwnDoesNotLendItToTheOthers) {
    // This card carries no button, so the tap below buys from the other one. The names afterwards
    // show that neither offer took over the other's template.
    Templates::Ins().Add(TemplateKind::Piece, "PlainCard", [](Node& root) { root.Add<UIIAPPackage>(); });
    FindById(IAPPackageAsset::Ins().datas, kSmallCoins)->customPrefab = {"PlainCard"};
    ShowOfferGroup(kCoinPacks);
    Drive("settle");
    Drive("tap purchaseButton");

    const auto name = [](UIIAPPackage* card) { return card->GetNode().Name(); };
    EXPECT_THAT(ListExt::Map(OnScreen<UIIAPPackage>(), name), ElementsAre("PlainCard", "OfferCard"));
}

TEST_F(OfferScreenTest, ATriggerPopsItsOfferUpAndBuyingClosesIt) {
    constexpr int kShop = 302;
    CoreHandler::DoAction({kWinLevel}, 1);
    CoreHandler::DoAction({kWinLevel}, 1);
    Instantiate({"Shop", [](Node& root) { root.Add<UILocation>().location = kShop; }});
    Drive("settle");
    EXPECT_TRUE(Shows("$5.99"));

    Drive("tap purchaseButton");
    Drive("settle");
    EXPECT_TRUE(OfferOf(kNoAds)->OutStock());
    EXPECT_EQ(State().At("popups").Size(), 0);
}

using FeatureButtonsTest = ShowcaseScreenTest;

TEST_F(FeatureButtonsTest, ABadgeGoesOutWhenWhatItPromisesHasBeenTaken) {
    Drive("open FeatureButtonsSample");
    Drive("settle");
    for (const auto& [id, button] : {std::pair{kMarket, "buyBtn"}, {kTrophies, "claimButton"}}) {
        const std::string opener = fmt::format("open{}", id);
        // The reference is taken before the taps, so the same badge node is checked before and
        // after the feature is opened, used and closed.
        const Node& badge = SceneRoot().FindDescendant(opener)->FindInChildren<UINotify>(Search::All)->GetNode();
        EXPECT_TRUE(badge.ActiveSelf()) << id;
        for (const std::string& name : {opener, std::string(button), std::string("closeBtn")}) {
            Drive("tap " + name);
            Drive("settle");
        }
        EXPECT_FALSE(badge.ActiveSelf()) << id;
    }
}

TEST_F(FeatureButtonsTest, TheWheelGrantsThePrizeThatStopsUnderItsPointer) {
    // Each segment pays its own number of coins.
    auto& prizes = GatchaAsset::Ins().spins[0].spinItems;
    for (SpinItemConfig& prize : prizes) {
        // Doubled braces come out of fmt as single ones, and {0} fills both ends of the amount, so
        // a prize with id 3 pays exactly 3 coins. The coins gained then tell which segment paid.
        const auto bundle = R"({{"currencies": [{{"contentId": 102, "amount": {{"min": {0}, "max": {0}}}}}]}})";
        prize.reward =
            FromJson<RewardDetail>(Json::Parse(fmt::format(fmt::runtime(bundle), prize.id)), JsonForm::Content);
    }
    Drive("open PrizeWheelPopup");
    Drive("settle");
    const Vec2 pointer = OnScreen<UISpin>().at(0)->cursor->Position();
    // The distance is negated because MaxBy looks for the largest value: -5 beats -80, so the
    // nearest segment is chosen.
    const auto nearness = [&](UISpinItem* item) { return -glm::distance(item->reward->GetNode().Position(), pointer); };
    // A spin costs 100 coins. The second one starts wherever the first stopped, so the wheel is
    // also checked away from its initial position.
    for (int spin = 0; spin < 2; ++spin) {
        const double coins = Coins();
        Drive("tap spinButton");
        Drive("wait 5.5");
        EXPECT_EQ(Coins(), coins - 100 + ListExt::MaxBy(OnScreen<UISpinItem>(), nearness)->Config()->id);
    }
}

}  // namespace
}  // namespace pelora
