/*
 * Checks how definition records are copied, written, edited and indexed. Many tests compare JSON,
 * so a field that gets lost in copying or saving shows up without being named. Cloning gives a
 * record a new id, while CloneFields is used where the identity must survive. The last tests edit
 * a small quest asset and require its id and group lookups to follow each change while records
 * stay at their addresses.
 */
#include "definitions/definitions_test.h"
#include "definitions/records/data_object.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RecordsTest = DefinitionsTest;

TEST_F(RecordsTest, ACloneKeepsEveryFieldButItsId) {
    const ItemDefinition& kind = *ItemAsset::Ins().FindDefinition("Tool");
    ItemDefinition copy = Clone(kind);
    EXPECT_NE(copy.id, kind.id);
    // The new id is the one intended difference, so it is evened out before the whole records are
    // compared.
    copy.id = kind.id;
    EXPECT_EQ(ToJson(copy, JsonForm::Content), ToJson(kind, JsonForm::Content));
    EXPECT_EQ(copy.FindStat("Power")->initValue, 7);
}

/// Reading is strict, so this also fails for a key that the record does not have.
template <class T>
void ExpectKeeps(std::string_view text) {
    const Json written = Json::Parse(text);
    const Json kept = ToJson(FromJson<T>(written, JsonForm::Content), JsonForm::Content);
    // Compares just the keys that were given, so defaults the record writes in addition do not
    // count as differences.
    for (const auto& [key, value] : written.Members()) EXPECT_EQ(kept.At(key), value) << key << " in " << text;
}

TEST_F(RecordsTest, RecordsThatNoShippedContentHoldsCanBeWrittenToo) {
    ExpectKeeps<QuestGroupDefinition>(R"({"id": 1, "period": 7})");
    ExpectKeeps<CurrencyDetail>(R"({"definitionId": 102, "value": 7})");
    ExpectKeeps<DistinctEnum>(R"({"id": 1, "value": 255, "name": "Rare"})");
    ExpectKeeps<LayerRewardList>(R"({"layerId": 7, "rewards": []})");
    ExpectKeeps<LayerRewardDetail>(R"({"layerId": 7, "name": "Gift"})");
    ExpectKeeps<StatListDefinition>(R"({"displayName": "Sizes", "displayIcon": "icons/star", "type": "Float"})");
    ExpectKeeps<StatListDetail>(R"({"name": "Sizes", "values": [{"m_Type": "Int", "m_IntValue": 7}]})");
    ExpectKeeps<AdsPlacementNames>(R"({"type": "REWARDED", "names": [{"id": 7, "name": "Revive"}]})");
    ExpectKeeps<AdsPlacementName>(R"({"id": 7, "placement": "revive"})");
    ExpectKeeps<tracking::EventConfig>(R"({"name": "won", "vendorIds": [7], "deletable": true})");
}

TEST_F(RecordsTest, ANewRecordTakesAfterWhatItIsMadeFrom) {
    EXPECT_EQ(AchievementDetail("First", 7).groupId, 7);
    EXPECT_EQ(IAPPackage("Box", 7).groupId, 7);
    EXPECT_EQ(RandomDetail("Tools").displayName, ChestDetail("Tools").ToString());
    // The league takes its stat value from the level it is made from, here level 3 of stat 1.
    EXPECT_EQ(LeagueDetail(*StatProgressAsset::Ins().Find(1, 3)).statValue, 3);
    EXPECT_EQ(CurrencyDetail(*CurrencyDefinition::Find(102)).Definition()->name, "Coin");
    EXPECT_EQ(ActionDetail(ActionDefinition(7, "Bake")).id, 7);

    const PointReward step{30, RewardDetail(7, "Gift")};
    EXPECT_EQ(step.Clone().point, 30);
    // Each call makes another copy whose reward has an id of its own, while plain values such as
    // the point are kept.
    EXPECT_NE(step.Clone().reward.id, 7);
}

TEST_F(RecordsTest, ColumnsAreEditedThroughOneOrderedView) {
    ItemDefinition kind = *ItemAsset::Ins().FindDefinition("Tool");
    std::vector<std::string> rows;
    // The rows stand for columns that live in separate lists by kind, shown in one sequence.
    // Setters write through to the column, as the checks on the saved definition confirm.
    for (PropertyDefinition& row : kind.propertyDefinitions) {
        row.SetDisplayName("Shown");
        // The row is recorded after the display name is set but before the other edits, so the
        // expected texts hold "Shown" together with the old names and sync flags. The reference
        // column keeps "Item Id" and the enum column stays blank: neither takes a display name.
        rows.push_back(
            fmt::format("{} {} {} {} {}", row.Id(), row.Name(), row.ValueType(), row.DisplayName(), row.Sync()));
        row.SetSync(false);
        row.SetColWidth(row.ColWidth() + 1);
        row.SetDisplayIcon("icons/star");
        row.SetName(row.Name() + "!");
    }
    EXPECT_THAT(rows, ElementsAre("1 Power Int Shown true", "2 Motto String Shown true", "3 Upgrade Item Item Id false",
                                  "4 Model SceneObject Shown false", "5 Rarity Enum  false"));
    // A reference column ignores the icon just as it ignores the display name.
    EXPECT_FALSE(kind.propertyDefinitions[2].DisplayIcon());
    EXPECT_EQ(kind.propertyDefinitions[0].DisplayIcon().Name(), "icons/star");

    // A blank row has no kind of its own. After saving it is counted among the stats, which makes
    // two with Power.
    kind.propertyDefinitions.emplace_back();
    const ItemDefinition saved = CloneFields(kind);
    EXPECT_EQ(saved.stats.size(), 2);
    EXPECT_FALSE(saved.FindAttribute("Motto!")->sync);
    // The width started at 80 and was raised by 1 in the loop.
    EXPECT_EQ(saved.FindRef(3)->colWidth, 81);
    EXPECT_EQ(saved.FindEnum(5)->Definition()->name, "Rarity");
    EXPECT_EQ(saved.assetRefs[0].displayIcon.Name(), "icons/star");
}

TEST_F(RecordsTest, ARuntimeObjectFindsItsDetailAgainAfterASave) {
    // Keeps the id of its detail and looks the record up in the asset when needed, so a reloaded
    // object finds the same item without storing it.
    struct Owned : DataObject<ItemDetail> {
        using DataObject::DataObject;
        const ItemDetail* GetDetail() const override { return ItemAsset::Ins().Find(detailId); }
    };
    const Owned whisk(*ItemAsset::Ins().Find(20));
    const Owned loaded = CloneFields(whisk);
    EXPECT_EQ(loaded.Id(), whisk.Id());
    EXPECT_EQ(loaded.ToString(), "whisk");

    Owned orphan;
    // No item has the id 999. The detail is then null, which users of such an object must expect.
    orphan.Init(1, 999);
    EXPECT_EQ(orphan.Detail(), nullptr);
}

class GroupAssetTest : public DefinitionsTest {
protected:
    // Deliberately irregular content: group 1 is listed twice, quest 11 names a group that isn't
    // there, and two quests share the id 13.
    QuestAsset& quests = Author<QuestAsset>(R"({"groups": [{"id": 1}, {"id": 2}, {"id": 1}], "datas": [
        {"id": 10, "groupId": 1}, {"id": 11, "groupId": 9}, {"id": 12, "groupId": 1},
        {"id": 13, "groupId": 2}, {"id": 13, "groupId": 2, "name": "later"}]})");
};

TEST_F(GroupAssetTest, ARecordWithoutAGroupIsFoundOnlyById) {
    EXPECT_THAT(Ids(quests.FindByGroup(1)), ElementsAre(10, 12));
    EXPECT_EQ(quests.Find(13)->name, "later");
    // The qualified call reaches the base class lookup, which returns the earlier of the two
    // quests with id 13, whereas the asset's own Find returns the later.
    EXPECT_EQ(quests.BaseGroupData::Find(13)->name, "");
    EXPECT_NE(quests.Find(11), nullptr);
    EXPECT_THAT(quests.FindByGroup(9), IsEmpty());

    const int added = quests.Add(QuestDetail("new", 9)).id;
    // Adding a quest files it under group 9 even though no such group is defined. Quest 11 remains
    // unfiled, since it was sorted out on loading.
    EXPECT_THAT(Ids(quests.FindByGroup(9)), ElementsAre(added));
    EXPECT_EQ(quests.Find(added)->name, "new");
}

TEST_F(GroupAssetTest, EditingKeepsTheIndexesInStepAndMovesNoRecord) {
    // This pointer is used through all the edits below and must remain valid, so the asset may
    // reorder records but not relocate them.
    const QuestDetail* first = quests.Find(10);
    quests.RemoveGroup(2);
    EXPECT_EQ(quests.Find(13), nullptr);
    EXPECT_EQ(quests.FindGroup(2), nullptr);

    // Swapping changes the overall order and the order within the group together: 10, 11, 12
    // becomes 12, 11, 10, and group 1 reads 12, 10.
    quests.DoSwap(*quests.Find(12), *first);
    EXPECT_THAT(Ids(quests.Quests()), ElementsAre(12, 11, 10));
    EXPECT_THAT(Ids(quests.FindByGroup(1)), ElementsAre(12, 10));

    // The swaps build on each other: neighbours in both directions, the same pair twice, and a
    // quest with itself. They cover quests inside and outside a group, because 11 belongs to none.
    for (const auto& [one, other] : {std::pair{12, 11}, {11, 12}, {10, 11}, {10, 11}, {11, 11}}) {
        std::vector<int> expected = Ids(quests.Quests());
        std::iter_swap(std::ranges::find(expected, one), std::ranges::find(expected, other));
        quests.DoSwap(*quests.Find(one), *quests.Find(other));
        // Swapping with a quest the asset doesn't hold must change nothing; otherwise the order
        // checked next would be off.
        quests.DoSwap(*first, QuestDetail());
        EXPECT_EQ(Ids(quests.Quests()), expected) << one << " with " << other;
    }

    quests.Remove(*quests.Find(12));
    EXPECT_THAT(quests.FindByGroup(1), ElementsAre(first));
}

}  // namespace
}  // namespace pelora
