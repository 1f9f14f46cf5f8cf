/*
 * Checks what a reward bundle lists, how amounts and probabilities are drawn, how prices multiply
 * and how granted rewards are reported. A bundle keeps its rewards in lists by kind, and Rewards()
 * joins them into one sequence that it then holds on to. Tests must therefore mind whether they
 * edit a bundle before or after the first read.
 */
#include "definitions/definitions_test.h"
#include "definitions/rewards/consumed_rewards.h"
#include "engine/data/random.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class RewardsTest : public DefinitionsTest {
protected:
    // A copy of quest 51's reward, so a test can change it without touching the asset.
    RewardDetail bundle = QuestAsset::Ins().Find(51)->reward;

    static std::vector<std::string> Listing(const RewardDetail& rewards) {
        std::vector<std::string> lines;
        for (const RewardObject& reward : rewards.Rewards()) {
            lines.push_back(fmt::format("{}|{}|{}|{}", EnumName(reward.Type()), reward.DisplayName(),
                                        reward.Icon().Name(), reward.AmountString()));
        }
        return lines;
    }
};

TEST_F(RewardsTest, ABundleListsItsRewardsByKindOnceAndForAll) {
    const auto expected =
        ElementsAre("Chest|Wooden chest|icons/key|1,234K", "Currency|Coin|icons/coins_1|1000~5000",
                    "Item|whisk|boosters/spoon|1", "Item|Any tool|icons/gift|1", "Stat|Rank up|icons/star|2");
    EXPECT_THAT(Listing(bundle), expected);
    // The sequence was built by the first Listing call, so emptying the source list no longer
    // shows. A clone builds its own and finds three rewards left: chest, currency and stat.
    bundle.items.clear();
    EXPECT_THAT(Listing(bundle), expected);
    EXPECT_EQ(Clone(bundle).Rewards().size(), 3);

    RewardDetail copy = bundle;
    // The copy didn't take the built sequence along, so clearing its chests before the first read
    // counts: of the three, two remain. Constructing from the sequence restores all five.
    copy.chests.clear();
    EXPECT_EQ(copy.Rewards().size(), 2);
    copy = RewardDetail(bundle.Rewards());
    EXPECT_THAT(Listing(copy), expected);
}

TEST_F(RewardsTest, ARewardOfNothingShowsNothingAndFailsNowhere) {
    ChestReward withOwnIcon;
    withOwnIcon.icon = "icons/gift";
    // Rewards without a target are still displayed, in the order given, but the blank currency is
    // not filed in the currencies list.
    const RewardDetail shown(std::vector<RewardObject>{{}, CurrencyReward(), ItemReward(), withOwnIcon, StatReward()});
    EXPECT_THAT(Listing(shown), ElementsAre("None|||", "Currency|||1", "Item|||1", "Chest||icons/gift|1", "Stat|||0"));
    EXPECT_TRUE(shown.currencies.empty());
    EXPECT_EQ(PriceConfig().ToString(), " - 10");
    EXPECT_EQ(StatConsumedReward(999, 1).ToString(), "User Stat:  - 1");
}

TEST_F(RewardsTest, RewardsKeepTheirKindThroughASave) {
    // Starts with the stat and includes a null to show that the constructor sorts by kind and
    // skips the gap.
    const std::vector<std::shared_ptr<BaseReward>> mixed{bundle.stats[0].Clone(), nullptr, bundle.items[1].Clone(),
                                                         bundle.chests[0].Clone(), bundle.currencies[0].Clone()};
    RewardDetail sorted(CloneFields(mixed));
    sorted.id = bundle.id;
    // Just the second item was put into the mixed list, so the first must go before the two
    // bundles can be equal.
    bundle.items.erase(bundle.items.begin());
    EXPECT_EQ(ToJson(sorted, JsonForm::Save), ToJson(bundle, JsonForm::Save));
}

TEST_F(RewardsTest, EveryReadOfAnAmountDrawsAnew) {
    const RewardObject coins = bundle.currencies[0];
    // The amount ranges from 1000 to 5000, so a draw of 0 gives the lower end and 1 the upper.
    // Code that needs one consistent amount must read it once and keep it.
    Random::Ins().Script({0, 1});
    EXPECT_EQ(coins.Amount(), 1000);
    EXPECT_EQ(coins.Amount(), 5000);
    EXPECT_EQ(RewardObject(bundle.stats[0]).Amount(), 2);
}

TEST_F(RewardsTest, ACertainItemSurvivesEvenTheHighestDraw) {
    ItemReward reward;
    // The draw must lie strictly below the probability: at 0.5, 0.49 passes and 0.5 fails. The
    // default reward passes even on a draw of 1, which a plain comparison with 1 would refuse.
    Random::Ins().Script({1, 0.49, 0.5});
    EXPECT_TRUE(reward.RandomAbilityAdd());
    reward.probability = 0.5f;
    EXPECT_TRUE(reward.RandomAbilityAdd());
    EXPECT_FALSE(reward.RandomAbilityAdd());
}

TEST_F(RewardsTest, APriceMultipliesInSinglePrecisionAndRoundsHalfToEven) {
    const PriceConfig price{102, 10};
    // 2.5 lies halfway and goes to the even 2. 0.35f is slightly less than 0.35, yet the
    // single-precision product is exactly 3.5 and goes to 4; in double precision it would stay
    // below 3.5 and give 3.
    EXPECT_EQ((price * 0.25f).value, 2);
    EXPECT_EQ((price * 0.35f).value, 4);
    EXPECT_EQ((price * 1.5f).ToString(), "Coin - 15");
}

TEST_F(RewardsTest, APriceTimesAnUnreasonableMultiplierSaturates) {
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Results outside the 64-bit range are clamped, and NaN gives 0. The largest value times 1
    // needs the clamp too, since as a float it rounds up to 2^63, one more than fits. The last row
    // shows that a large but representable product, 2^40, stays exact.
    const struct {
        std::int64_t value;
        float multiplier;
        std::int64_t expected;
    } cases[] = {
        {10, 1e30f, Limits::max()},
        {10, kInfinity, Limits::max()},
        {Limits::max(), 1, Limits::max()},
        {10, -1e30f, Limits::min()},
        {-10, kInfinity, Limits::min()},
        {10, std::numeric_limits<float>::quiet_NaN(), 0},
        {1 << 20, 1 << 20, std::int64_t{1} << 40},
    };
    for (const auto& [value, multiplier, expected] : cases) {
        EXPECT_EQ((PriceConfig{102, value} * multiplier).value, expected) << value << " x " << multiplier;
    }
}

TEST_F(RewardsTest, WhatWasGrantedIsListedInOrder) {
    ConsumedRewards granted;
    granted.list.push_back(std::make_shared<StatConsumedReward>(1, 4));
    granted.list.push_back(std::make_shared<ChestKeyConsumedReward>("icons/key", *ChestAsset::Ins().Find(40), 2));
    EXPECT_EQ(granted.ToString(), "User Stat: Rank - 4\nChest Key: wood\t2\n");
    // A chest key is found under the chest kind and carries the chest's display name, although its
    // text line uses the internal name "wood".
    EXPECT_EQ(granted.FindAll(RewardType::Chest).at(0)->name, "Wooden chest");
    EXPECT_FALSE(granted.Contains(RewardType::Item));

    granted.Clear();
    granted.list.push_back(std::make_shared<ConsumedReward>("Hat", Template{}, 1));
    EXPECT_EQ(granted.ToString(), "Hat\n");
}

}  // namespace
}  // namespace pelora
