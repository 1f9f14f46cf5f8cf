/*
 * Checks how RewardConsumer turns a RewardDetail into grants: how it multiplies amounts, passes
 * over undefined ids, opens chests and announces the result. The tests write bundles as JSON in
 * which min equals max, so that drawn amounts are known, then compare the list that ConsumeReward
 * returns with what the player holds. The fixture swaps the chest and item assets for tiny ones
 * and records sent actions and announcements. A CrashAndRestart with no flush before it shows what
 * the grant itself had saved.
 */
#include "progression/reward_consumer.h"

#include "definitions/features/chest_asset.h"
#include "definitions/settings/global_config.h"
#include "progression/action_report.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using RewardConsumer::ConsumeReward;
using testing::ElementsAre;

constexpr int kChest = 1, kWhisk = 2, kTable = 3, kUnknown = 999;

RewardDetail Bundle(std::string_view json) {
    return FromJson<RewardDetail>(Json::Parse(json), JsonForm::Content);
}

// The doubled braces are how fmt writes literal ones, so CoinBundle(10) holds currency 102 with
// min 10 and max 10.
RewardDetail CoinBundle(int amount) {
    return Bundle(
        fmt::format(R"({{"currencies": [{{"contentId": 102, "amount": {{"min": {0}, "max": {0}}}}}]}})", amount));
}

// Keeps the order of the list, so the tests also pin the order of kinds: chests, currencies,
// items, stats.
std::vector<int> Amounts(const ConsumedRewards& result) {
    std::vector<int> amounts;
    for (const auto& entry : result.list) amounts.push_back(entry->amount);
    return amounts;
}

class RewardConsumerTest : public PlayerTest {
protected:
    // Chest 1 holds exactly 7 coins and one whisk, and table 3 has a single entry, so opening and
    // drawing have one possible outcome.
    void PrepareWorld() override {
        Content::Ins().Override("GameAssets/ChestAsset.json", R"({"chests": [{"id": 1, "content": {
            "currencies": [{"contentId": 102, "amount": {"min": 7, "max": 7}}], "items": [{"contentId": 2}]}}]})");
        Content::Ins().Override("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 9, "name": "Tool"}],
            "items": [{"id": 2, "name": "Whisk", "definitionId": 9}],
            "itemRandoms": [{"id": 3, "randoms": [{"contentId": 2}]}]})");
        ActionReport::OnSent().Add(owner,
                                   [this](const ActionData& action, std::int64_t) { actions.push_back(action); });
        RewardConsumer::onRewardConsumed().Add(owner, [this](const ConsumedRewards&) { ++announced; });
    }

    static std::int64_t Whisks() { return UserInventory::Find(kWhisk)->Amount(); }

    Owner owner;
    std::vector<ActionData> actions;
    int announced = 0;
};

// With multiplier 3 the bundle gives 2 * 3 = 6 keys, 10 * 3 = 30 coins, 3 whisks and 3 more
// through table 3. The item with probability 0 drops out, which leaves six entries with the two
// stats.
TEST_F(RewardConsumerTest, MultipliesEveryKindAndSavesItAtOnce) {
    const RewardDetail bundle = Bundle(R"({
        "chests": [{"contentId": 1, "useKey": true, "amount": {"min": 2, "max": 2}}],
        "currencies": [{"contentId": 102, "amount": {"min": 10, "max": 10}}],
        "items": [{"contentId": 2}, {"contentId": 3, "type": "Random"}, {"contentId": 2, "probability": 0}],
        "stats": [{"contentId": 735774451, "value": 5}, {"contentId": 1815904930, "value": 1, "applyType": "Addition"}]})");
    const double coins = Coins();
    const int hammers = UserData::Stat(kHammerStat).AsInt();

    // A multiplier of 0 gives null and is not announced: the count below is 1 after both calls.
    EXPECT_EQ(ConsumeReward(bundle, 0), nullptr);
    const ConsumedRewards& result = *ConsumeReward(bundle, 3);
    EXPECT_THAT(Amounts(result), ElementsAre(6, 30, 3, 3, testing::_, testing::_));
    EXPECT_EQ(dynamic_cast<StatConsumedReward&>(*result.list.back()).value, hammers + 3);
    EXPECT_EQ(announced, 1);

    CrashAndRestart();
    EXPECT_EQ(UserInventory::FindChestKey(kChest)->Amount(), 6);
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_EQ(Whisks(), 6);
    EXPECT_EQ(UserData::Stat(kLevelStat).AsInt(), 15);
}

// Five of the six entries name an unknown id. The coin entry gives no amount and counts as 1.
TEST_F(RewardConsumerTest, SkipsWhatIsNotDefinedAndGrantsTheRest) {
    const ConsumedRewards* result = ConsumeReward(Bundle(R"({"chests": [{"contentId": 999}],
        "currencies": [{"contentId": 999}, {"contentId": 102}], "stats": [{"contentId": 999}],
        "items": [{"contentId": 999}, {"contentId": 999, "type": "Random"}]})"),
                                                  1);

    EXPECT_THAT(Amounts(*result), ElementsAre(1));
    EXPECT_TRUE(Logged("Can not apply Currency Reward with id 999"));
    EXPECT_TRUE(Logged("Can not apply Random Item Reward with Item Id 999"));
    EXPECT_TRUE(Logged("Can not apply Stat Reward with id 999"));
    EXPECT_EQ(RewardConsumer::DrawRandomItem(kUnknown), nullptr);
    EXPECT_EQ(RewardConsumer::DrawRandomItem(kTable)->contentId, kWhisk);
}

// Without useKey the chest is opened on the spot. The multiplier scales its content, 7 * 2 = 14
// coins and 2 whisks, while its own amount of 5 plays no part.
TEST_F(RewardConsumerTest, OnlyALoneChestCountsAsOpened) {
    RewardDetail bundle = Bundle(R"({"chests": [{"contentId": 1, "amount": {"min": 5, "max": 5}}]})");
    EXPECT_THAT(Amounts(*ConsumeReward(bundle, 2)), ElementsAre(14, 2));
    EXPECT_THAT(actions, ElementsAre(ActionDefinition::OpenChestAction(kChest)));
    EXPECT_EQ(announced, 0);

    // Beside another reward the chest's content joins the list, the whole is announced, and no
    // second open action is sent.
    bundle.currencies = CoinBundle(10).currencies;
    EXPECT_THAT(Amounts(*ConsumeReward(bundle, 1)), ElementsAre(7, 1, 10));
    EXPECT_EQ(actions.size(), 1);
    EXPECT_EQ(announced, 1);
}

// While onChestOpened has a handler, OpenChest does not call the completion; once the event is
// cleared, it does.
TEST_F(RewardConsumerTest, LeavesAChestsCompletionToItsHandlerWhileThereIsOne) {
    int completed = 0;
    const RewardConsumer::Completion count{owner, [&](const ConsumedRewards&) { ++completed; }};
    RewardConsumer::OpenChest(*ChestAsset::Ins().Find(kChest), count);
    EXPECT_EQ(completed, 0);

    RewardConsumer::onChestOpened().Clear();
    RewardConsumer::OpenChest(*ChestAsset::Ins().Find(kChest), count);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardConsumerTest, KeepsTheLastGrantAloneAndListsItInAVerboseLog) {
    ConsumeReward(CoinBundle(3), 1);
    EXPECT_FALSE(Logged("Consume Reward"));
    FindByName(Profiles::Ins().profiles, kOffline)->verboseLog = true;
    ConsumeReward(CoinBundle(4321), 1);
    EXPECT_THAT(Amounts(RewardConsumer::rewardResult()), ElementsAre(4321));
    EXPECT_TRUE(Logged("Consume Reward") && Logged("4321"));

    ConsumeReward(Bundle(R"({"chests": [{"contentId": 999}]})"), 1);
    EXPECT_THAT(Amounts(RewardConsumer::rewardResult()), ElementsAre());
}

TEST_F(RewardConsumerTest, GrantsAResultAgain) {
    const double coins = Coins();
    // OpenChest has already granted 7 coins and a whisk; consuming its result grants them once
    // more, 7 * 2 = 14.
    ConsumeReward(RewardConsumer::OpenChest(*ChestAsset::Ins().Find(kChest)));
    EXPECT_EQ(Coins(), coins + 14);
    EXPECT_EQ(Whisks(), 2);
}

TEST_F(RewardConsumerTest, AGrantFromAHandlerLeavesTheOuterGrantWhole) {
    const double coins = Coins();
    const RewardDetail inner = Bundle(R"({"stats": [{"contentId": 153247474, "value": 1}]})");
    UserInventory::Ins().onItemAdded.Add(owner, [&](Item&, int, UnitApplyType) { ConsumeReward(inner, 1); });
    RewardConsumer::onRewardConsumed().Add(owner, [&](const ConsumedRewards& result) {
        // The check ends the recursion: the inner grant holds a stat and no item, so its own
        // announcement grants nothing further.
        if (result.Contains(RewardType::Item)) ConsumeReward(inner, 1);
    });
    RewardDetail outer = Bundle(R"({"items": [{"contentId": 2}]})");
    outer.currencies = CoinBundle(10).currencies;

    EXPECT_THAT(Amounts(*ConsumeReward(outer, 1)), ElementsAre(10, 1));
    CrashAndRestart();
    EXPECT_EQ(Coins(), coins + 10);
}

}  // namespace
}  // namespace pelora
