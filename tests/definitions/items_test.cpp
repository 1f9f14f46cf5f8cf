/*
 * Checks items from their definition to their use: filing by kind, columns, views, asset loading,
 * weighted random tables and filters. An item gets its stats, attributes, references and enums
 * from the columns of its definition, and later lookups go by the column's id or definition.
 * Random tables draw from numbers the test scripts, which makes the outcome exact. Loading is
 * asynchronous, so those tests also depend on when content is registered relative to the load.
 */
#include "definitions/definitions_test.h"
#include "engine/data/random.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Rarity { Unknown, Rare };
// Lists the names in the order of the enumerators. "Common" is not among them, and an item with
// that value reads as Unknown.
constexpr std::string_view EnumNames(Rarity) {
    return "Unknown, Rare";
}

using ItemsTest = DefinitionsTest;

TEST_F(ItemsTest, AreFiledByKindAndDroppedWithoutOne) {
    ItemAsset& asset = ItemAsset::Ins();
    // The item is inserted straight into the list and has no kind, so Init must run again to sort
    // it out. It is dropped, and the items behind it are still filed correctly.
    asset.items.emplace(asset.items.begin())->id = 99;
    asset.Init();
    EXPECT_EQ(asset.Find(99), nullptr);
    EXPECT_THAT(Ids(asset.FindByDefinition(10)), ElementsAre(20, 21));
    // The predicate narrows the kind's items further: of 20 and 21, just 21 has no icon.
    EXPECT_THAT(Ids(asset.FindByDefinition("Tool", [](const ItemDetail& item) { return !item.icon; })),
                ElementsAre(21));
    EXPECT_THAT(asset.FindByDefinition("Hat"), IsEmpty());

    asset.RemoveItemByDefinition(*asset.FindDefinition(10));
    EXPECT_THAT(Ids(asset.FindByDefinition(11)), ElementsAre(22));
    asset.Clear();
    EXPECT_THAT(asset.FindByDefinition(11), IsEmpty());
}

TEST_F(ItemsTest, OnlyKindsThatProgressUnlocksHaveUnlockContent) {
    const ItemAsset& asset = ItemAsset::Ins();
    EXPECT_THAT(Ids(asset.FindByUnlockCondition(*UnlockContentAsset::Ins().FindCondition(90))), ElementsAre(20));
    EXPECT_EQ(asset.Find(20)->UnlockContent()->name, "Whisk");
    EXPECT_EQ(asset.Find(22)->UnlockContent(), nullptr);

    // Works on a copy, which stores the content by its id; passing null clears the link.
    ItemDetail ladle = *asset.Find(21);
    ladle.SetUnlockContent(asset.Find(20)->UnlockContent());
    EXPECT_EQ(ladle.unlockContentId, 90);
    ladle.SetUnlockContent(nullptr);
    EXPECT_EQ(ladle.UnlockContent(), nullptr);
}

TEST_F(ItemsTest, ANewItemStartsFromTheColumnsOfItsKind) {
    const ItemDefinition& kind = *ItemAsset::Ins().FindDefinition(10);
    ItemDetail item = CloneFields(ItemDetail(kind));
    EXPECT_EQ(std::pair(item.initAmount, item.capacity), std::pair(2, 9));
    EXPECT_EQ(item.Stat(kind.stats[0])->value, 7);
    EXPECT_EQ(item.Attr(2)->value.AsString(), "Stir");
    EXPECT_EQ(item.Reference(3)->itemDefinitionId, 10);
    EXPECT_EQ(item.AssetReference(4)->type, AssetType::SceneObject);
    EXPECT_EQ(item.EnumDetail(5)->name, "Common");
    EXPECT_EQ(item.Type<Rarity>(5), Rarity::Unknown);
    EXPECT_EQ(ItemAsset::Ins().Find(20)->Type<Rarity>(5), Rarity::Rare);

    // A snapshot to compare with after every column has been removed and added again. Equality
    // shows that a re-added column gets the same starting value and place as in a new item.
    const Json whole = ToJson(item, JsonForm::Content);
    item.RemoveStat(kind.stats[0]);
    item.RemoveAttr(kind.attributes[0]);
    item.RemoveRef(*kind.FindRef("Upgrade"));
    item.RemoveAssetReference(kind.assetRefs[0]);
    item.RemoveEnum(*kind.FindEnum("Rarity"));
    EXPECT_FALSE(item.Stat(1) || item.Attr(2) || item.Reference(3) || item.AssetReference(4) || item.EnumDetail(5));
    item.AddStat(kind.stats[0]);
    item.AddAttr(kind.attributes[0]);
    item.AddRef(kind.refs[0]);
    item.AddAssetReference(kind.assetRefs[0]);
    item.AddEnum(kind.enums[0]);
    EXPECT_EQ(ToJson(item, JsonForm::Content), whole);
    EXPECT_EQ(item.enums.at(0).Id(), 5);

    EnumPropertyDefinition valueless("Nothing");
    valueless.definitionId = 2;
    // A new enum column needs a first value to start from. Where none is available, AddEnum throws
    // instead of leaving the column without one.
    EXPECT_THROW(item.AddEnum(valueless), std::out_of_range);
}

TEST_F(ItemsTest, TheViewOfAnItemShowsThatItem) {
    // A minimal view that records which item it was given, so the test can tell whose data a
    // prefab carries.
    struct ToolCard : UIItemDetail {
        std::string shown;
        void SetItemDetail(const ItemDetail& item) override { shown = item.displayName; }
    };
    Templates::Ins().Add(TemplateKind::Piece, "ToolCard", [](Node& node) { node.Add<ToolCard>(); });
    const RewardObject reward = QuestAsset::Ins().Find(51)->reward.items[0];
    EXPECT_EQ(Instantiate(reward.Prefab()).Get<ToolCard>()->shown, "Whisk");
    EXPECT_EQ(PoolSystem::RequireObject(UnlockContentAsset::Ins().FindContent(90)->Prefab()).Name(), "whisk");
    // The reward and the unlock content both lead to item 20, and together they produced one
    // prefab, so the prepared view is shared.
    EXPECT_EQ(SceneRoot().FindChild("UI Item Prefabs")->ChildCount(), 1);

    // Gives a second item the same name. Its view must still show its own display name, which
    // would fail if prepared views were told apart by name alone.
    ItemDetail& namesake = ItemAsset::Ins().items[1];
    namesake.name = "whisk";
    namesake.displayName = "Golden whisk";
    EXPECT_EQ(PoolSystem::RequireObject<ToolCard>(namesake.UIPrefab()).shown, "Golden whisk");
    EXPECT_FALSE(ItemAsset::Ins().Find(22)->UIPrefab());
}

TEST_F(ItemsTest, AFailedLoadFailsEveryWaiterAndTheNextCallLoadsAgain) {
    const AssetReferenceDetail& model = *ItemAsset::Ins().Find(20)->AssetReference(4);
    // Both loads start before either is awaited, so the second joins while the first is pending.
    // Each task must report the failure by itself.
    const Task<> starter = model.LoadAssetAsync();
    const Task<> waiter = model.LoadAssetAsync();
    EXPECT_THROW(Await(starter), ContentError);
    EXPECT_THROW(Await(waiter), ContentError);

    // Registering the missing template is enough for the next call to succeed, so an earlier
    // failure is not remembered.
    Templates::Ins().Add(TemplateKind::Piece, "WhiskModel", [](Node& node) { node.AddChild("Wires"); });
    Await(model.LoadAssetAsync());
    // The loaded asset is a template, so asking for it as a sprite gives nothing instead of
    // failing. A repeated load is done at once.
    EXPECT_FALSE(model.AssetAs<Sprite>());
    EXPECT_TRUE(model.LoadAssetAsync().Done());
    EXPECT_EQ(PoolSystem::RequireObject(std::string("WhiskModel"))->ChildCount(), 1);
}

TEST_F(ItemsTest, ReferencesAlsoLeadToSoundsAndToFurtherConfiguration) {
    const ItemDetail& whisk = *ItemAsset::Ins().Find(20);
    EXPECT_EQ(Await(whisk.AssetReference(6)->GetOrLoadAsync<AudioClip>()).name, "Sfx/Coin");
    EXPECT_EQ(whisk.extendConfig.operator ConfigAsset().value().At("turns"), 3);

    // The override must be in place before the load below, since that is when the slot reads its
    // content.
    Content::Ins().Override("extra/ladle.json", R"({"turns": 5})");
    auto& slot = ItemAsset::Ins().Find(21)->extendConfig;
    Await(slot.LoadAssetAsync());
    EXPECT_EQ(slot.operator ConfigAsset().value().At("turns"), 5);
}

class RandomTableTest : public DefinitionsTest {
protected:
    // Scripts the random numbers, then draws from the table among the items whose ids are in held.
    // Returns the id of the drawn item, or kNoId when the draw yields no entry.
    static int Draw(int table, std::initializer_list<double> draws, std::set<int> held = {20, 21, 22}) {
        Random::Ins().Script(draws);
        const auto* entry =
            ItemAsset::Ins().FindRandomDetail(table)->DoRandom([&](int id) { return held.contains(id); });
        return entry ? entry->Item()->id : kNoId;
    }
};

TEST_F(RandomTableTest, DrawsByWeightAmongTheItemsThatAreHeld) {
    // The border between the two items lies at a quarter of the total weight and belongs to the
    // second: 0.24 gives 20, 0.25 gives 21.
    EXPECT_EQ(Draw(30, {0.24}), 20);
    EXPECT_EQ(Draw(30, {0.25}), 21);
    // Items that aren't held are left out before weighing. Even the lowest draw then gives 21,
    // because 20 no longer occupies the start of the scale.
    EXPECT_EQ(Draw(30, {0}, {21}), 21);
    EXPECT_EQ(Draw(30, {}, {}), kNoId);
    EXPECT_EQ(Draw(31, {0.5}), 22);
    // The first number picks the sub-table and the second picks within it: 0.1 lies below the
    // quarter, hence 20.
    EXPECT_EQ(Draw(31, {0.1, 0.1}), 20);
}

TEST_F(RandomTableTest, ADrawThatPicksNothingStillDescendsIntoASubTable) {
    // A draw of 1 lies beyond the last share, so no entry is hit by weight, and the result still
    // comes from the sub-table. With zero weights throughout the outer table the same holds, here
    // reaching 21 as the one held item.
    EXPECT_EQ(Draw(31, {1, 1}), 20);
    for (RandomContentDetail& entry : ItemAsset::Ins().itemRandoms[1].randoms) entry.weight = 0;
    EXPECT_EQ(Draw(31, {}, {21}), 21);
}

TEST_F(ItemsTest, TheLaterFilterOnAColumnCounts) {
    ItemFilter filter;
    filter.AddStatFilter({"Power", CompareFunc::NotEqual, 5});
    filter.AddStatFilter({"Power", CompareFunc::Greater, 5});
    filter.AddEnumFilter(EnumFilter(ItemAsset::Ins().definitions[0].enums[0]));
    filter = CloneFields(filter);

    StatDetail power("Power");
    power.value = 4;
    // The value 4 tells the two filters apart: it satisfies "not equal to 5" but not "greater than
    // 5", so the later filter is the one returned.
    EXPECT_FALSE(filter.GetStatFilter("Power").Satify(power));
    power.value = 5.0f;
    // Ordering a float against an integer throws, although both are 5.
    EXPECT_THROW(filter.GetStatFilter("Power").Satify(power), InvalidCast);
    filter.RemoveStatFilter("Power");
    // Removing by name took off the later filter and left "not equal". That one accepts the float
    // 5, because values of different types count as unequal and no cast is tried.
    EXPECT_TRUE(filter.StatFilters().at(0).Satify(power));

    EXPECT_EQ(filter.GetEnumFilter(5).definitionId, 1);
    filter.RemoveEnumFilter(5);
    EXPECT_THAT(filter.EnumFilters(), IsEmpty());
    // A missing filter throws instead of giving null.
    EXPECT_THROW(filter.GetEnumFilter(5), std::out_of_range);
}

}  // namespace
}  // namespace pelora
