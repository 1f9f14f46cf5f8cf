/*
 * Checks how the game's definition assets behave together: requirements, purchases, shops, content
 * defaults, layer overrides, progress levels and unlock content. The tests reach shared assets
 * through Ins() and often edit them in place, so later expectations in a test depend on the steps
 * before them. Layer tests follow one path: a stat value is reported to LayerHelper, an asset then
 * answers which layer is active, and that layer or its id selects override content. Progress tests
 * work on two level groups, ranks and points, and on the unlock content that the levels list by
 * id.
 */
#include "definitions/definitions_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FeaturesTest = DefinitionsTest;

TEST_F(FeaturesTest, ARequirementAcceptsAnActionWhenOneAlternativeAcceptsAllItsArguments) {
    // The alternatives are joined by "or", while the arguments inside one alternative are joined
    // by "and". Chest 40 passes by itself, but chest 41 passes only with a third argument of 100;
    // 99 is refused.
    const ActionRequires& either = QuestAsset::Ins().Find(51)->requireAny;
    EXPECT_TRUE(either.Satify(ActionDefinition::OpenChestAction(40)));
    EXPECT_TRUE(either.Satify(ActionDefinition::OpenChestAction(-1)));
    EXPECT_FALSE(either.Satify(ActionDefinition::OpenChestAction(41)));
    EXPECT_FALSE(either.Satify({0, 41, 99}));
    EXPECT_TRUE(either.Satify({0, 41, 100}));
    // The two types treat emptiness in opposite ways. A list without alternatives has nothing that
    // could accept, so it refuses even an empty action, while a single default requirement sets no
    // condition and accepts four arbitrary arguments.
    EXPECT_FALSE(ActionRequires().Satify({}));
    EXPECT_TRUE(ActionRequire().Satify({1, 2, 3, 4}));
}

TEST_F(FeaturesTest, APurchaseFindsItsOfferButAnEmptyProductFindsNone) {
    const IAPPackageAsset& offers = IAPPackageAsset::Ins();
    EXPECT_EQ(offers.Find("small"), offers.Find(71));
    EXPECT_EQ(offers.Find("large.sale")->ToString(), "Large - large");
    EXPECT_EQ(offers.Find("a.small"), nullptr);
    // An empty product id gives null, so a caller can pass an unset id and just test the result.
    EXPECT_EQ(offers.Find(""), nullptr);

    // The flag decides which spelling of the product id is matched. Before this line "small" finds
    // package 71 and "a.small" finds none; afterwards it is the other way round, with no reload in
    // between.
    GlobalConfig::Ins().unifyProductId = false;
    EXPECT_EQ(offers.Find("a.small"), offers.Find(71));
    EXPECT_EQ(offers.Find("small"), nullptr);
}

TEST_F(FeaturesTest, RemovingAShopTakesItsEntriesAndItsKind) {
    ShopAsset& shops = ShopAsset::Ins();
    // This reference is used again after the "Tools" kind has been removed from the same list, so
    // the test relies on elements keeping their address when a neighbour goes.
    const ShopDefinition& kind = shops.shopDefinitions.emplace_back(ShopItemType::Chest, "Chests");
    EXPECT_EQ(shops.FindShop(kind), nullptr);
    EXPECT_EQ(shops.AddShop(ShopDetail(kind)).ItemType(), ShopItemType::Chest);
    ShopItemDetail ladle("Ladle");
    ladle.shopId = 61;
    // The id is taken from the entry that AddItem returns, because that is the stored record; the
    // local ladle is just the source.
    shops.RemoveItem(*shops.FindItem(shops.AddItem(ladle).id));
    EXPECT_THAT(Ids(shops.FindByGroup(61)), ElementsAre(62));

    // Removing a shop cascades: entry 62 and the shop's kind "Tools" go with it. The shop made
    // from the other kind stays and moves up to index 0.
    shops.RemoveShop(*shops.FindShop(61));
    EXPECT_EQ(shops.FindItem(62), nullptr);
    EXPECT_EQ(shops.FindShopDefinition("Tools"), nullptr);
    EXPECT_EQ(shops.Shops().at(0)->ToString(), "Chests");
    // Passing the kind instead of the shop has the same effect, so both lists end up empty.
    shops.RemoveShop(kind);
    EXPECT_TRUE(shops.Shops().empty() && shops.shopDefinitions.empty());
}

TEST_F(FeaturesTest, WhatContentLeavesOutKeepsItsDefault) {
    const ArenaAsset& arena = ArenaAsset::Ins();
    EXPECT_EQ(arena.FindLevel(1)->Clone().premiumReward.name, "Premium Reward");
    EXPECT_EQ(arena.MaxLevel(), 2);
    // A season without levels reports -1 as its highest level, so the result must not be used as
    // an index unchecked.
    EXPECT_EQ(CloneFields(BattlePassSeason("Spring")).MaxLevel(), -1);
    // The lookup compares the league's stat value, not its id: value 3 leads to league 2, and
    // value 2 matches no league although a league with id 2 exists.
    EXPECT_EQ(arena.FindLeagueByStatValue(3), arena.FindLeague(2));
    EXPECT_EQ(arena.FindLeagueByStatValue(2), nullptr);

    const SpinDetail& wheel = *GatchaAsset::Ins().FindSpin(87);
    // The product is evaluated from left to right, so the cost is first scaled by the number of
    // spins and the discount then applies to that total.
    EXPECT_EQ((wheel.cost * wheel.multiSpin * wheel.multiSpinDiscount).value, 40);
    EXPECT_EQ(wheel.FindSpinItem(1)->weight, 1000);
    EXPECT_EQ(Clone(LuckyBoxesDetail("Boxes")).boxes.back().name, "Box 9");
    EXPECT_EQ(IAPPackageAsset::Ins().Find(71)->rewards.size(), 1);
    EXPECT_TRUE(AchievementAsset::Ins().Achievements().at(0)->removeOnClaimed);
    EXPECT_EQ(ShopAsset::Ins().FindShop(61)->displayName, "Corner");
    EXPECT_EQ(ItemAsset::Ins().FindRandomDetail(31)->displayName, "mixed");
    // Layer groups are looked up by the id of their stat, so the key and statId agree.
    EXPECT_EQ(LayerAsset::Ins().FindGroup(3)->statId, 3);
}

using LayersTest = DefinitionsTest;

TEST_F(LayersTest, TheLastListedLayerThatTheStatReachesIsActive) {
    EXPECT_EQ(QuestAsset::Ins().GetActiveLayer(), nullptr);
    // The values go up and down on purpose: going from 7.9 to 0 must drop the active layer, not
    // keep the last one. 7.9 still gives "A" because the threshold of 8 is compared without
    // rounding, and 12 stays on "C" because no later layer is reached.
    const std::pair<StatValue, std::string> cases[] = {{7.9f, "A"}, {0, ""}, {8, "C"}, {12, "C"}};
    for (const auto& [value, layer] : cases) {
        LayerHelper::UpdateActiveLayer(3, value);
        EXPECT_EQ(FieldOf(QuestAsset::Ins().GetActiveLayer(), &LayerDetail::name), layer) << value.ToString();
    }
    // The stat is still at 12 here, so a layer would be active. The switch on the asset overrides
    // that and also blocks a lookup that names layer 1001 directly.
    QuestAsset::Ins().layerEnabled = false;
    EXPECT_EQ(QuestAsset::Ins().GetActiveLayer(), nullptr);
    EXPECT_EQ(QuestAsset::Ins().GetQuestGroupLayer(1001, 50), nullptr);
}

TEST_F(LayersTest, ReplacesOnlyContentThatAllowsIt) {
    const ChestAsset& chests = ChestAsset::Ins();
    // Resolves the chest content anew on each call, so the same lambda shows the base currency 102
    // before the stat update and the override's 101 after it.
    const auto currencyInWood = [&] {
        return chests.GetActualChestContent(*chests.Find(40)).currencies.at(0).contentId;
    };
    EXPECT_EQ(currencyInWood(), 102);
    LayerHelper::UpdateActiveLayer(3, 1);
    EXPECT_EQ(currencyInWood(), 101);
    // Compares addresses, not values: a chest that doesn't allow replacement hands out its own
    // content object, even while a layer is active.
    EXPECT_EQ(&chests.GetActualChestContent(*chests.Find(41)), &chests.Find(41)->content);

    // The layer obtained from the chest asset also serves as the key for shops, quests and online
    // rewards, either as a pointer or through its id.
    const LayerDetail* layer = chests.GetActiveLayer();
    EXPECT_EQ(ShopAsset::Ins().GetShopLayer(layer, *ShopAsset::Ins().FindShop(61))->name, "of A");
    EXPECT_EQ(QuestAsset::Ins().GetQuestGroupLayer(layer->id, 50)->name, "of A");
    const OnlineRewardAsset& online = OnlineRewardAsset::Ins();
    // The overload without a layer returns the reward's own record even though a layer is active.
    // Callers who want the override have to pass the layer.
    EXPECT_EQ(online.FindReward(80, 1)->name + ", " + online.FindReward(layer, 80, 1)->name, "own, of A");
    EXPECT_EQ(online.Find(80)->ToString(), "5 minutes");
    EXPECT_EQ(online.Find(80)->Seconds(), 300);
    // An unknown online reward is an ordinary miss and gives null, but a null layer counts as
    // misuse and throws. Callers with no active layer must therefore pick the overload without
    // one.
    EXPECT_EQ(online.FindReward(81, 1), nullptr);
    EXPECT_THROW(online.FindReward(nullptr, 80, 1), std::invalid_argument);
}

// Asking through layer 1001 yields the override named "of B", for offers and for arena levels
// alike. Asking through 1002 yields null in both assets, since a lookup takes a single link and
// doesn't go on from there.
TEST_F(LayersTest, ALinkIsFollowedOneHopOnly) {
    const IAPPackageGroupLayer* offers = IAPPackageAsset::Ins().GetIAPGroupLayer(1001, 70);
    EXPECT_EQ(offers->name, "of B");
    EXPECT_EQ(offers->packages.at(0).IAPPackage()->name, "Small");
    EXPECT_EQ(IAPPackageAsset::Ins().GetIAPGroupLayer(1002, 70), nullptr);

    const ArenaAsset& arena = ArenaAsset::Ins();
    EXPECT_EQ(arena.GetLevelLayer(arena.GetLayerById(1001), 1)->reward.name, "of B");
    EXPECT_EQ(arena.GetLevelLayer(arena.GetLayerById(1002), 1), nullptr);
}

// Constructing a layer override from a base record fills it with a copy to edit from. Shop entries
// and packages keep the ids that tie them to their originals, here 62 and 72, while the quest's
// copied reward has an id other than 7.
TEST_F(LayersTest, AnOverrideStartsAsACopyInWhichShopEntriesKeepTheirIds) {
    EXPECT_EQ(ShopLayer(*ShopAsset::Ins().FindShop(61), ShopAsset::Ins().Items()).shopItems.at(0).id, 62);
    const QuestGroupLayer quests(*QuestAsset::Ins().FindGroup(50), QuestAsset::Ins().FindByGroup(50));
    EXPECT_EQ(quests.quests.at(0).reward.items.size(), 2);
    EXPECT_NE(quests.quests.at(0).reward.id, 7);
    EXPECT_EQ(IAPPackageGroupLayer(*IAPPackageAsset::Ins().FindGroup(70), IAPPackageAsset::Ins().Packages())
                  .packages.at(1)
                  .iapPackageId,
              72);
    EXPECT_EQ(ChestLayer(*ChestAsset::Ins().Find(40)).content.currencies.at(0).contentId, 102);
    EXPECT_EQ(BattlePassLevelLayer(*ArenaAsset::Ins().FindLevel(1)).premiumReward.name, "Premium Reward");

    // Two lists keyed by layer id, the first of them empty. The search goes by id, not by
    // position: 2 finds the list copied from online reward 80, and an id without a list gives
    // null.
    const std::vector<LayerRewardList> lists{{1, {}},
                                             {2, OnlineRewardLayer(*OnlineRewardAsset::Ins().Find(80)).rewards}};
    EXPECT_EQ(LayerHelper::GetRewards(lists, 2)->at(0).name, "own");
    EXPECT_EQ(LayerHelper::GetRewards(lists, 3), nullptr);

    LayerAsset& layers = LayerAsset::Ins();
    layers.CreateGroup(UserPropertyAsset::Ins().FindStat(1));
    EXPECT_EQ(layers.FindGroup(1)->StatDefinition()->name, "Rank");
    // Deleting a stat's group takes its layers along. The group just made for stat 1 has none yet,
    // so no layer remains at all.
    layers.DeleteGroup(UserPropertyAsset::Ins().FindStat(3));
    EXPECT_THAT(layers.Layers(), IsEmpty());
    EXPECT_THROW(layers.CreateGroup(nullptr), std::invalid_argument);
}

// Holds references into the live assets, so what a test changes through ranks or points is what
// the assets then see. Members are initialised in declaration order, so asset must stay above the
// two groups taken from it. That happens before SetUp runs, so both groups must exist by then.
class ProgressTest : public DefinitionsTest {
protected:
    StatProgressAsset& asset = StatProgressAsset::Ins();
    StatProgressGroupDetail& ranks = asset.groups.front();
    StatProgressGroupDetail& points = asset.groups.back();
    UnlockContentAsset& unlocks = UnlockContentAsset::Ins();

    // Returns the stat value of each points level that lists the content, repeated as often as it
    // is listed. A result of {2} therefore proves a single listing; a duplicate on level 2 would
    // give {2, 2}.
    std::vector<int> LevelsListing(int contentId) const {
        std::vector<int> levels;
        for (const ProgressDetail& level : points.progresses) {
            levels.insert(levels.end(), std::ranges::count(level.unlockContentIds, contentId), level.statValue);
        }
        return levels;
    }
};

TEST_F(ProgressTest, PointsSelectTheLastLevelTheyReach) {
    // 49 points lie below the first threshold, which gives null instead of the first level.
    EXPECT_EQ(asset.FindByRequire(2, 49), nullptr);
    EXPECT_EQ(asset.FindByRequire(2, 250)->ToString(), "(4,250)");
    // Level 2 starts at 100 points and the next level at 250, hence 150. The last level has no
    // next one and reports 0.
    EXPECT_EQ(asset.Find(1, 2)->StepToNext(), 150);
    EXPECT_EQ(asset.FindGroupByProgress(2)->Find(2), asset.Find(1, 2));
    EXPECT_EQ(asset.Find(1, 3)->StepToNext(), 0);
    // A stat without a group throws, unlike a value that reaches no level, so callers can't rely
    // on a null check for it.
    EXPECT_THAT([&] { asset.Find(3, 1); },
                testing::ThrowsMessage<std::invalid_argument>("Group by stat id does not exists!"));
}

TEST_F(ProgressTest, ALevelsRangeEndsAtTheNextHigherThreshold) {
    EXPECT_EQ(asset.GetRange(1, 2), Range::By(100, 250));
    // The last level has no higher threshold, so its range closes on itself at 250. An unknown
    // level such as 175 gives a default range instead.
    EXPECT_EQ(asset.GetRange(1, 3), Range::By(250, 250));
    EXPECT_EQ(asset.GetRange(2, 1), Range::By(0, 100));
    EXPECT_EQ(asset.GetRange(2, 175), Range());
    // When points don't accumulate, a level counts from zero again: the start falls from 100 to 0
    // while the end stays at 250.
    ranks.accumulatable = false;
    EXPECT_EQ(asset.GetRange(1, 2), Range::By(0, 250));
}

// There are three outcomes to tell apart: a filled list, an empty list, and no value at all. A
// group that has no link gives no value, whereas an unknown level, or a link that is switched off,
// gives an empty list. Calling value() on the points group would throw.
TEST_F(ProgressTest, LinkedLevelsFallWithinALevelAndAreNoneWithoutALink) {
    EXPECT_THAT(Ids(ranks.FindLinkedProgresses(1).value()), ElementsAre(4));
    EXPECT_THAT(Ids(ranks.FindLinkedProgresses(3).value()), ElementsAre(6, 7));
    EXPECT_THAT(ranks.FindLinkedProgresses(9).value(), IsEmpty());
    EXPECT_FALSE(points.FindLinkedProgresses(1));
    ranks.linkedProgress = false;
    EXPECT_THAT(ranks.FindLinkedProgresses(1).value(), IsEmpty());
}

TEST_F(ProgressTest, OnlyARealChangeOfGroupsIsAnnounced) {
    int changes = 0;
    asset.onGroupChanged.Add(*this, [&] { ++changes; });
    // A copy, so changing its progress type below does not reach the group until
    // UpdateProgressType passes it on.
    StatDefinition stat = *UserPropertyAsset::Ins().FindStat(3);
    const StatProgressGroupDetail* group = asset.CreateGroup(&stat);
    EXPECT_EQ(asset.CreateGroup(&stat), group);
    stat.progressType = StatProgressType::Active;
    asset.UpdateProgressType(stat);
    EXPECT_EQ(group->type, StatProgressType::Active);
    asset.DeleteGroup(stat);
    EXPECT_THAT(asset.StatIds(), ElementsAre(1, 2));
    // Two calls fit the one real creation and the one deletion. The repeated CreateGroup returns
    // the existing group, and neither it nor the type update adds to the count.
    EXPECT_EQ(changes, 2);
}

TEST_F(ProgressTest, UnlockContentShowsItsItemOrFeature) {
    const auto contents = points.progresses[0].UnlockContents();
    const auto shown = [](const UnlockContentDetail& content) {
        return fmt::format("{}|{}|{}", content.DisplayName(), content.Icon().Name(),
                           content.UnlockConditionDisplayName());
    };
    EXPECT_EQ(shown(*contents.at(0)), "Whisk|boosters/spoon|Reach rank 2");
    EXPECT_EQ(shown(*contents.at(1)), "The Arena|icons/trophy|No Condition");
    // Content that points to no item, feature or condition can still be displayed; the accessors
    // don't fail on it.
    EXPECT_EQ(shown(UnlockContentDetail()), "||No Condition");
    EXPECT_EQ(ranks.progresses[1].UnlockConditionName(), "rank2");
    // The condition asks the callback for the stat's current value. Since 1.9 fails and 2 passes,
    // the value is not rounded before the comparison.
    EXPECT_FALSE(unlocks.FindConditions(1).at(0)->Satify([](int) { return 1.9f; }));
    EXPECT_TRUE(unlocks.FindConditions(1).at(0)->Satify([](int) { return 2; }));
    EXPECT_THAT(unlocks.StatIds(), ElementsAre(1, 2));

    EXPECT_THROW(unlocks.AddContent(*contents.at(0)), std::invalid_argument);
    unlocks.RemoveContent(90);
    // A removed content leaves a null in its place rather than shortening the list, so callers
    // must check each entry.
    EXPECT_THAT(points.progresses[0].UnlockContents(), ElementsAre(nullptr, contents.at(1)));
}

TEST_F(ProgressTest, ALevelStoresItsNewConditionButContentOnlyBorrowsOne) {
    ProgressDetail& level = ranks.progresses[1];
    level.SetUnlockCondition(nullptr);
    EXPECT_EQ(level.UnlockConditionName(), "No Condition");
    level.SetUnlockCondition(unlocks.FindCondition(91));
    level.SetUnlockContents({unlocks.FindContent(93)});
    EXPECT_EQ(level.unlockConditionId, 91);
    EXPECT_THAT(Ids(level.UnlockContents()), ElementsAre(93));

    UnlockContentDetail content = *unlocks.FindContent(90);
    content.SetUnlockCondition(level.UnlockCondition());
    // The content now shows the level's condition, yet its conditionId is still 90. Giving a level
    // a condition does change the id it stores, as the check on 91 above shows.
    EXPECT_EQ(content.UnlockConditionName(), "points250");
    EXPECT_EQ(content.conditionId, 90);
}

TEST_F(ProgressTest, UnlockContentIsListedOnTheOneLevelOfItsCondition) {
    UnlockContentDetail content = *unlocks.FindContent(90);
    // The rows run in sequence on the same assets. Repeating 90 must not list the content twice,
    // moving to 91 must also take it off level 2, and having no condition must take it off level
    // 3.
    const std::pair<int, std::vector<int>> cases[] = {{90, {2}}, {90, {2}}, {91, {3}}, {kNoId, {}}};
    for (const auto& [condition, levels] : cases) {
        content.conditionId = condition;
        unlocks.UpdateLinkedProgress(content);
        EXPECT_EQ(LevelsListing(90), levels) << condition;
    }
}

}  // namespace
}  // namespace pelora
