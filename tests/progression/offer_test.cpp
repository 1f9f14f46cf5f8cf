/*
 * Buys packages through IAPPackageProcess and checks the coins, stock and purchase counts kept by
 * UserStore, also when the game is killed part-way. A payment waits in the PaymentQueue until the
 * purchase is finished, and DeliverUnfinished grants what an earlier run left there. Further tests
 * follow an offer before its sale: a login stocks the rotating group, activation settles random
 * rewards, and IAPTriggerController counts actions until entering a location shows an offer to its
 * listeners. Tests edit the loaded definitions in place, and a restart reads them afresh.
 */
#include "definitions/settings/global_config.h"
#include "engine/data/random.h"
#include "progression/offers/iap_package_process.h"
#include "progression/offers/iap_trigger_controller.h"
#include "progression/offers/user_store.h"
#include "support/killed_save_store.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

UserStore& Store() {
    return UserStore::Ins();
}

// True means that the purchase went through for the player. The payment may still be unfinished in
// the queue, which is why some tests run frames afterwards.
bool Buy(int packageId) {
    return IAPPackageProcess::Purchase(Store().Find(packageId));
}

std::vector<int> OffersOf(int groupId) {
    std::vector<int> ids;
    for (const InStorePackagePtr& package : Store().FindActiveInGroup(groupId)) ids.push_back(package->detailId);
    return ids;
}

template <class T>
T Parsed(std::string_view json) {
    return FromJson<T>(Json::Parse(json), JsonForm::Content);
}

class OfferTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    void PrepareWorld() override {
        Content::Ins().AddPack(Folder());
        // Random item 3 stands for either item 1 or item 2, which gives the activation test
        // something to settle.
        Content::Ins().Override("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 9, "name": "Tool"}],
            "items": [{"id": 1, "definitionId": 9}, {"id": 2, "definitionId": 9}],
            "itemRandoms": [{"id": 3, "randoms": [{"contentId": 1}, {"contentId": 2}]}]})");
    }
    void CreateUpdaters() override { Store().CreateRemoteUpdater(); }

    // Hands out the loaded definition itself, so edits reach the packages that read from it. The
    // id has to exist, as the result is dereferenced unchecked.
    static IAPPackage& Detail(int id) { return *FindById(IAPPackageAsset::Ins().datas, id); }
};

TEST_F(OfferTest, DoublesOnlyTheFirstPurchaseAndSellsNoMoreThanTheStock) {
    const double coins = Coins();
    EXPECT_TRUE(Buy(kSmallCoins));
    EXPECT_TRUE(Buy(kNoAds));
    CrashAndRestart();
    EXPECT_TRUE(Buy(kSmallCoins));
    EXPECT_FALSE(Buy(kNoAds));

    // The first small pack gives 500 doubled, the other package 500, and the second small pack
    // plain 500. The crash in between must not make the pack count as new again.
    EXPECT_EQ(Coins(), coins + 1000 + 500 + 500);
    EXPECT_EQ(UserData::Stat(kVipStat).AsInt(), 1);
    // A quantity of -1 marks a package without a stock limit, so buying does not lower it.
    EXPECT_EQ(Store().Find(kSmallCoins)->Quantity(), -1);
    // The refused purchase is not counted.
    EXPECT_EQ(Store().TotalBuy(), 3);
}

TEST_F(OfferTest, AKillKeepsAPurchaseAndItsRecordTogetherOrNeither) {
    ExpectWholeOrNothing({"a coin pack", [] {}, [] { Buy(kSmallCoins); },
                          [] { return std::vector<double>{Coins(), static_cast<double>(Store().TotalBuy())}; }});
}

/// Where a kill cuts a purchase, in either profile: after the payment, after the grant's write, before or after the
/// store has finished it.
class PurchaseCutTest : public OfferTest, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is the profile, so the same cuts are tried offline and connected.
    PurchaseCutTest() : OfferTest(GetParam()) {}
};

TEST_P(PurchaseCutTest, AKillAnywhereInAPurchaseKeepsItsGrantOnce) {
    ASSERT_TRUE(Buy(kSmallCoins)) << "the first purchase is doubled";
    // Finishes the first purchase, so that its remaining work does not mix with the writes counted
    // below.
    RunFrames();
    for (const bool finishes : {false, true}) {
        // Moves the kill one write later on each pass: after 0 writes, after 1, and so on, until a
        // purchase gets through with the store still alive. The limit of 10 keeps this from
        // running forever.
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(fmt::format("killed after {} writes, {}", writes, finishes ? "finished" : "not finished"));
            ASSERT_LT(writes, 10);
            // Read again on each pass, since the pass before has added 500 coins and one purchase.
            const double coins = Coins();
            const int bought = Store().TotalBuy();
            const KilledSaveStore& store = KilledSaveStore::After(writes);
            ASSERT_TRUE(Buy(kSmallCoins));
            if (finishes) RunFrames();
            // Asked before the restart, while the store that was to be killed is still the one in
            // use.
            const bool outlived = store.Outlived();
            CrashAndRestart();
            // What was cut off before its grant is delivered here, and what was granted but not
            // finished must be recognised and not granted again. Either way the sum is one pack.
            IAPPackageProcess::DeliverUnfinished();
            RunFrames();
            EXPECT_EQ(Coins(), coins + 500);
            EXPECT_EQ(Store().TotalBuy(), bought + 1);
            EXPECT_THAT(Service<PaymentQueue>().Unfinished(), IsEmpty());
            // The queue is empty by now, so a further delivery has nothing to grant.
            IAPPackageProcess::DeliverUnfinished();
            EXPECT_EQ(Coins(), coins + 500) << "delivered twice";
            if (outlived) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PurchaseCutTest, testing::Values("offline", "connected"));

// The store's record is not the game's save: a save started afresh still gets what was paid for, and only once.
TEST_F(OfferTest, APaidPurchaseOutlivesAWipedSave) {
    // Pays in the queue alone: nothing is granted yet and the save knows nothing of it.
    Service<PaymentQueue>().Pay("coins.small");
    LocalData::DeleteAll();
    CrashAndRestart();
    const double coins = Coins();
    IAPPackageProcess::DeliverUnfinished();
    IAPPackageProcess::DeliverUnfinished();
    // The fresh save has no earlier purchase, so this pack counts as the first and gives 500
    // doubled. The second delivery adds nothing.
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Store().TotalBuy(), 1);
}

// A turn of the board held meanwhile does not hold the purchase back.
TEST_F(OfferTest, AKillKeepsAPurchaseBesideAHeldTurnTogetherOrNeither) {
    ExpectWholeOrNothing({"a coin pack in a turn", [] { LocalData::HoldTurn(); }, [] { Buy(kSmallCoins); },
                          [] { return std::vector<double>{Coins(), static_cast<double>(Store().TotalBuy())}; }});
}

TEST_F(OfferTest, ReportsAProductThatIsUnknownOrNotHeld) {
    Owner owner;
    std::vector<std::string> failures;
    const auto consume = [&](const std::string& productId) {
        // Keeps just the message, so that the two failures can be told apart by their text.
        const auto note = [&](PurchaseFailureReason, const std::string& message) { failures.push_back(message); };
        return IAPPackageProcess::ConsumeProduct(productId, IAPPackageType::Consumable, nullptr, {owner, note});
    };
    EXPECT_FALSE(consume("cake"));
    // This product is configured, but its group has not been stocked by a login, so the player's
    // store does not hold it.
    EXPECT_FALSE(consume("deal.jar"));
    EXPECT_TRUE(consume("coins.small"));
    EXPECT_THAT(failures, ElementsAre("Can not find package with product id cake in IAPPackageAsset",
                                      "Can not find In Store Package with product id deal.jar in User Store"));
}

TEST_F(OfferTest, ARotatingGroupRestocksOnlyWhenItIsDue) {
    // Nothing is on offer before the first login stocks the group.
    EXPECT_FALSE(Store().HaveFreePackage(kWeeklyDeals));
    Store().UpdateLogin();
    // Two packages are certain and one of the other two is drawn, so either may fill the third
    // place.
    EXPECT_THAT(OffersOf(kWeeklyDeals), ElementsAre(kGift, kToolBox, AnyOf(kTicketRoll, kCoinJar)));
    EXPECT_EQ(Store().Find(kToolBox)->AvailableProductId(), "deal.tools.sale");
    EXPECT_TRUE(Buy(kGift));

    Calendar::Ins().Skip(TimeSpan::FromDays(6));
    Store().UpdateNewDayLogin();
    // On day 6 the group keeps its stock, and with it the record that the gift is taken. The tool
    // box has gone back from its sale product to the regular one.
    EXPECT_FALSE(Store().HaveFreePackage(kWeeklyDeals));
    EXPECT_EQ(Store().Find(kToolBox)->AvailableProductId(), "deal.tools");

    Calendar::Ins().Skip(TimeSpan::FromDays(1));
    Store().UpdateNewDayLogin();
    // Day 7 is due: the group restocks and the gift can be had again.
    EXPECT_TRUE(Store().HaveFreePackage(kWeeklyDeals));
}

TEST_F(OfferTest, AGroupIsNamedByItsConfigurationAndFollowsTheGameOnProductIds) {
    Store().UpdateLogin();
    const InStorePackageGroupPtr group = Store().FindGroup(kWeeklyDeals);
    EXPECT_EQ(group->ToString(), "Weekly Deals");
    for (const bool unify : {false, true}) {
        GlobalConfig::Ins().unifyProductId = unify;
        // The group asks the configuration on each call, so a change shows without a new login.
        EXPECT_EQ(group->UnifyProductId(), unify);
    }
    Detail(kSmallCoins).effectiveValue = 4.99f;
    // Exact equality holds because the same float comes back without any arithmetic.
    EXPECT_EQ(Store().Find(kSmallCoins)->EffectiveValue(), 4.99f);
}

TEST_F(OfferTest, AGroupWithoutALimitGainsItsMissingPackagesOnTheSameDay) {
    Store().UpdateLogin();
    FindById(IAPPackageAsset::Ins().groups, kWeeklyDeals)->refreshConfig.limit.type = LimitType::Unlimit;
    // With a limit the group had three of its four packages. Without one, the second login adds
    // the missing package although the group is not due.
    Store().UpdateLogin();
    EXPECT_EQ(OffersOf(kWeeklyDeals).size(), 4);
}

TEST_F(OfferTest, ActivationSettlesTheBundleAndItsRandomItemsForGood) {
    IAPPackage& detail = Detail(kNoAds);
    detail.activeOnLoad = false;
    detail.useMultiRewards = detail.randomOnActive = true;
    detail.rewards.push_back(Parsed<RewardDetail>(R"({"items": [{"contentId": 3, "type": "Random"}]})"));
    // A package that is not active on load cannot be bought until something activates it.
    EXPECT_FALSE(Buy(kNoAds));

    // Scripts the draw so that it lands on the bundle added above, the one with the random item.
    Random::Ins().Script({1});
    EXPECT_TRUE(Store().FindAndActive(kNoAds)->Available());
    Restart();
    const RewardDetail settled = Store().Find(kNoAds)->RewardDetail();
    ASSERT_EQ(settled.Rewards().size(), 1);
    // The random entry has turned into a definite item, and the restart has kept it rather than
    // drawing again.
    EXPECT_EQ(settled.items.at(0).type, ItemRewardType::Specific);
    EXPECT_THAT(settled.items.at(0).contentId, AnyOf(1, 2));

    // This start has read the package as it is configured, with nothing to settle.
    Store().Find(kNoAds)->RefreshRewards();
    EXPECT_TRUE(Store().Find(kNoAds)->RewardDetail().items.empty());
}

class CloudOfferTest : public OfferTest {
protected:
    // The game starts without its cloud document, so a purchase can come before the document does.
    CloudOfferTest() : OfferTest(kConnected) { loadsDocument = false; }
};

TEST_F(CloudOfferTest, ANewDocumentTakesOverThePurchasesMadeBeforeIt) {
    Buy(kNoAds);
    LoadDocument();
    Flush();
    // The tablet must load the document at its start, for that is its only way to learn of the
    // purchase.
    loadsDocument = true;
    SwitchDevice("tablet");
    EXPECT_EQ(Store().TotalBuy(), 1);
    EXPECT_FALSE(Buy(kNoAds));
}

class OfferLog : public IAPTriggerListener {
public:
    void OnIAPTrigger(IAPPackageId packageId) override { shown.push_back(packageId); }
    std::vector<int> shown;
};

class TriggerTest : public OfferTest {
protected:
    static constexpr int kShop = 302;

    // Lays the changes over the first trigger before Init starts the controller, then adds the
    // listener. Nothing is shown until actions and a location follow.
    void Start(std::string_view changes) {
        ReadJson(Json::Parse(changes), IAPPackageAsset::Ins().triggers.front(), JsonForm::Content);
        IAPTriggerController::Ins().Init();
        log = Node::Create("Offers").Add<OfferLog>();
    }
    // Reports the wins first and enters the location afterwards, as entering is what shows an
    // offer. The result refers to the live log, so a reference kept across calls also sees later
    // offers.
    const std::vector<int>& WinAndEnter(int wins, int location = kShop) {
        for (int i = 0; i < wins; ++i) IAPTriggerController::Ins().OnUserAction({kWinLevel}, 10);
        IAPTriggerController::Ins().OnEnterLocation(location);
        return log->shown;
    }

    Handle<OfferLog> log;
};

TEST_F(TriggerTest, FiresAtItsLocationAfterEnoughActionsAndNoMoreOftenThanAllowed) {
    Start(R"({"sessionEvent": 2})");
    EXPECT_THAT(WinAndEnter(1), ElementsAre());
    EXPECT_THAT(WinAndEnter(1, kShop + 1), ElementsAre());
    // The two wins were counted at the wrong location and are not lost: entering the shop without
    // a further win fires the trigger.
    EXPECT_THAT(WinAndEnter(0), ElementsAre(kNoAds));
    EXPECT_EQ(WinAndEnter(1).size(), 1);
    // Firing restarts the count, so one win is too few again and the second one fires.
    EXPECT_EQ(WinAndEnter(1).size(), 2);
    // Enough wins, but sessionEvent allows two offers in a session and both are used up.
    EXPECT_EQ(WinAndEnter(2).size(), 2);
}

TEST_F(TriggerTest, StaysArmedUntilItsConditionsHoldAndSomeContentFits) {
    Start(R"({"userTargeted": true,
        "conditions": [{"scope": "UserCurrency", "contentId": -1, "compareType": "Greater", "value": 0},
                       {"contentId": 735774451, "compareType": "GreaterOrEqual", "value": 5}],
        "targetedContents": [{"userStats": [{"contentId": 153247474, "value": 1}], "contents": [{"id": 8102}]}]})");
    UserData::SetStat(kLevelStat, 7);
    UserData::SetStat(kVipStat, 1);
    // The wins suffice, yet the default trigger type wants more of the conditions than hold here.
    EXPECT_THAT(WinAndEnter(2), ElementsAre());

    IAPPackageAsset::Ins().triggers.front().triggerType = TriggerType::AnyConditionMatched;
    UserData::SetStat(kVipStat, 0);
    // One matching condition is now enough, but the targeted content asks for a stat of 1 and
    // finds 0. The trigger stays armed, so no new wins are needed below.
    EXPECT_THAT(WinAndEnter(0), ElementsAre());
    UserData::SetStat(kVipStat, 1);
    // The targeted content takes the place of the package that the trigger shows otherwise.
    EXPECT_THAT(WinAndEnter(0), ElementsAre(kLargeCoins));
}

}  // namespace
}  // namespace pelora
