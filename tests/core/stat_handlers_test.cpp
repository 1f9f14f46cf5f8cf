/*
 * Starts the hub's stat handling over a small set of definitions, changes stats and checks what
 * follows: features and layers that open, items that are announced, ranks that move and rewards
 * that can be claimed. Definitions are changed before the hub starts, because its handlers then
 * bring everything in line with the stored stats. After that a call to SetStat or AddStat is
 * enough to drive them.
 */
#include "core/core_handler.h"
#include "definitions/features/unlock_content_asset.h"
#include "definitions/layers/layer_asset.h"
#include "progression/arena/user_arena.h"
#include "progression/tracks/user_progress.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::ElementsAre;
using testing::IsEmpty;

// Relies on the rank group being the first in the asset; the tests edit it in place before they
// start the hub.
StatProgressGroupDetail& Ranks() {
    return StatProgressAsset::Ins().groups.front();
}

std::pair<int, int> RankAndFame() {
    return {UserData::Stat(kRank).AsInt(), UserData::Stat(kFame).AsInt()};
}

// The result of the search is dereferenced unchecked, so the id must be that of an existing group.
const StatProgressGroup& Group(int id) {
    return *UserProgress::Ins().FindGroup(id);
}

/// Ranks 1, 2 and 3 take 0, 60 and 200 fame.
class StatHandlersTest : public PlayerTest {
protected:
    void PrepareWorld() override {
        Content& content = Content::Ins();
        content.AddPack(Folder());
        // Condition 1 needs 5 in the league, conditions 2 and 3 need 10 and 20 fame. Condition 4
        // is listed under the league's group but compares fame with 30, so grouping and comparing
        // can be told apart.
        content.Override("GameAssets/UnlockContentAsset.json", R"({
            "groups": [{"id": 6003, "statId": 6003}, {"id": 6200, "statId": 6200}],
            "datas": [{"id": 1, "groupId": 6003, "statId": 6003, "requireValue": 5},
                      {"id": 2, "groupId": 6200, "statId": 6200, "requireValue": 10},
                      {"id": 3, "groupId": 6200, "statId": 6200, "requireValue": 20},
                      {"id": 4, "groupId": 6003, "statId": 6200, "requireValue": 30}],
            "unlockContents": [{"id": 12, "conditionId": 2}, {"id": 13, "conditionId": 3}]})");
        // An item opens through a chain: item 1 points to content 12, which waits for condition 2
        // and so for 10 fame. Item 2 goes through content 13 to condition 3 and needs 20.
        content.Override("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 9, "unlockedByProgress": true}],
            "items": [{"id": 1, "definitionId": 9, "unlockContentId": 12},
                      {"id": 2, "definitionId": 9, "unlockContentId": 13}]})");
        content.Override("GameAssets/LayerAsset.json", R"({"groups": [{"id": 6003, "statId": 6003}],
            "datas": [{"id": 21, "groupId": 6003, "requireValue": 0}, {"id": 22, "groupId": 6003, "requireValue": 5}]})");
    }

    // Locks every feature, then gives the arena the league condition and the gatcha the one for 20
    // fame. Each premium reward of a rank is cut to one currency.
    void EditDefinitions() override {
        for (FeatureConfig& feature : GameDefinitionAsset::Ins().features) feature.locked = true;
        FindById(GameDefinitionAsset::Ins().features, FeatureConfig::kArena)->unlockConditionId = 1;
        FindById(GameDefinitionAsset::Ins().features, FeatureConfig::kGatcha)->unlockConditionId = 3;
        for (ProgressDetail& rank : Ranks().progresses) rank.premiumReward.currencies.resize(1);
    }

    static void StartHub() { Node::Create("Hub").Add<CoreHandler>().Init(); }
    static bool Locked(int featureId) { return UserData::Ins().FindFeature(featureId)->Locked(); }
};

TEST_F(StatHandlersTest, AFeatureWaitsForItsOwnStatAndALayerFollowsIts) {
    StartHub();
    // This feature was locked too but was given no condition here, so the start of the hub opens
    // it.
    EXPECT_FALSE(Locked(FeatureConfig::kAchievement));
    EXPECT_TRUE(Locked(FeatureConfig::kArena));
    EXPECT_EQ(LayerHelper::GetActiveLayer(kLeague)->id, 21);

    // 50 is past the 5 that both the arena and layer 22 ask for, while 19 fame is one short of
    // what the gatcha needs.
    UserData::SetStat(kLeague, 50);
    UserData::SetStat(kFame, 19);
    EXPECT_FALSE(Locked(FeatureConfig::kArena));
    EXPECT_TRUE(Locked(FeatureConfig::kGatcha));
    EXPECT_EQ(LayerHelper::GetActiveLayer(kLeague)->id, 22);
}

TEST_F(StatHandlersTest, AConditionComparesItsOwnStatWhicheverStatGroupsIt) {
    FindById(GameDefinitionAsset::Ins().features, FeatureConfig::kAchievement)->unlockConditionId = 4;
    StartHub();
    UserData::SetStat(kLeague, 50);
    EXPECT_TRUE(Locked(FeatureConfig::kAchievement)) << "the league only groups the condition on fame";
    UserData::SetStat(kFame, 29);
    EXPECT_TRUE(Locked(FeatureConfig::kAchievement));
    UserData::SetStat(kFame, 30);
    EXPECT_FALSE(Locked(FeatureConfig::kAchievement));
}

TEST_F(StatHandlersTest, TheItemsOfOneChangeAreAnnouncedTogether) {
    // Both items must be in the inventory before the hub starts, since the handlers announce items
    // that the player has a record of.
    for (const int id : {1, 2}) UserInventory::FindOrCreate(*ItemAsset::Ins().Find(id));
    std::vector<std::size_t> announced;
    UserInventory::Ins().onItemsUnlocked.Add(*this, [&](const auto& items) { announced.push_back(items.size()); });
    StartHub();
    // The jump to 20 meets the conditions for 10 and 20 at once and gives one announcement with
    // two items. At 30 nothing new opens, so there is no second call, not even an empty one.
    UserData::SetStat(kFame, 20);
    UserData::SetStat(kFame, 30);
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(StatHandlersTest, ALevelFollowsTheTotalOfItsPointsUnlessItCannotBeLost) {
    // Index 1 is rank 2, which starts at 60 fame.
    Ranks().progresses[1].downgradable = false;
    StartHub();
    const struct {
        int fame;
        // Rank 3 is lost when fame falls from 200 to 70. At 10 fame the rank would be 1, but rank
        // 2 cannot be lost, so the rank stays and fame is lifted to the 60 where it begins.
        std::pair<int, int> expected;
    } steps[] = {{59, {1, 59}}, {200, {3, 200}}, {70, {2, 70}}, {10, {2, 60}}};
    for (const auto& step : steps) {
        UserData::SetStat(kFame, step.fame);
        EXPECT_EQ(RankAndFame(), step.expected) << step.fame;
    }

    // A rank written by hand does not last: the next change of fame works it out anew, and 65
    // gives rank 2.
    UserData::SetStat(kRank, 99);
    UserData::SetStat(kFame, 65);
    EXPECT_EQ(RankAndFame(), std::pair(2, 65));
}

TEST_F(StatHandlersTest, ALevelThatUsesUpItsPointsTakesStrictlyMoreAndCarriesTheRest) {
    // Points are now spent on each level. Exactly 60 is not more than 60, so rank 1 stays; 900
    // pays 60 for rank 2 and 200 for rank 3, which leaves 640.
    Ranks().accumulatable = false;
    StartHub();
    UserData::SetStat(kFame, 60);
    EXPECT_EQ(RankAndFame(), std::pair(1, 60));
    UserData::SetStat(kFame, 900);
    EXPECT_EQ(RankAndFame(), std::pair(3, 640));
}

TEST_F(StatHandlersTest, AJumpOffersOnlyTheLastStepWhilePremiumOffersAllOnBothTracks) {
    StartHub();
    UserData::SetStat(kFame, 60);
    UserData::SetStat(kFameClub, 2);
    // The jump to 60 passes over steps 6202 and 6203, and these are not offered on the free track.
    EXPECT_THAT(Group(kFame).CanClaims(), ElementsAre(6201, 6204));
    EXPECT_THAT(Group(kFame).PremiumCanClaims(), IsEmpty());

    // The club stat has to be 1 for the premium track to open; the 2 above did not do it. Once
    // open, it offers the steps that the jump passed over as well.
    UserData::SetStat(kFameClub, 1);
    EXPECT_THAT(Group(kRank).PremiumCanClaims(), ElementsAre(6101, 6102));
    EXPECT_THAT(Group(kFame).PremiumCanClaims(), ElementsAre(6201, 6202, 6203, 6204));
}

TEST_F(StatHandlersTest, AnActiveTrackCatchesUpWithStoredStats) {
    Ranks().premiumStatId = kNoId;
    StatProgressAsset::Ins().groups.back().premiumStatId = kFameClub;
    // Both stats are stored before any handler exists, so no change event is left to react to. The
    // hub has to read them as it starts.
    UserData::SetStat(kFame, 10);
    UserData::SetStat(kFameClub, 1);
    StartHub();
    EXPECT_THAT(Group(kFame).PremiumCanClaims(), ElementsAre(6201, 6202));
}

TEST_F(StatHandlersTest, ThePassCountsStarsBeforeAnyScreenHasAskedForIt) {
    UserArena::Ins().UpdateSeason();
    // After the restart nothing here touches the arena record until the stars have been added, so
    // counting must not depend on its first use.
    Restart();
    StartHub();
    UserData::AddStat(kPassStars, 3);
    EXPECT_EQ(UserArena::Ins().EXP(), 3);
}

}  // namespace
}  // namespace pelora
