/*
 * Checks the quest store without any view, from the action or stat that advances a quest to the
 * claim that pays it and the draw that replaces it. The fixture forwards reported actions to the
 * store and applies a test's content change again at each start. The later tests connect the store
 * to the cloud document, where Flush saves and a restart or another device loads and merges. A
 * quest pointer belongs to one draw, so the helpers look quests up by id.
 */
#include "definitions/layers/layer_asset.h"
#include "platform/local/faults.h"
#include "progression/action_report.h"
#include "progression/quests/user_quest.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

UserQuest& Store() {
    return UserQuest::Ins();
}

std::int64_t ProgressOf(int questId) {
    return Store().Find(questId)->Progress().value;
}

// The ids are copied out, so a caller can claim while it walks them, even when a claim redraws the
// group.
std::vector<int> QuestsOf(int groupId) {
    std::vector<int> ids;
    for (const QuestPtr& quest : Store().FindByGroup(groupId)) ids.push_back(quest->detailId);
    return ids;
}

void Claim(int questId) {
    UserQuest::DoClaim(Store().Find(questId), 1);
}

// The order is required: claiming the first batch brings in the second, which then needs 2 wins of
// its own.
void FinishApprenticeship() {
    UserQuest::DoAction({kWinWithoutBooster}, 1);
    Claim(kFirstBatch);
    UserQuest::DoAction({kWinWithoutBooster}, 2);
    Claim(kSecondBatch);
}

class QuestTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    void PrepareWorld() override {
        Content::Ins().AddPack(Folder());
        ActionReport::OnSent().Add(
            owner, [](const ActionData& action, std::int64_t value) { UserQuest::DoAction(action, value); });
    }
    void EditDefinitions() override {
        // The edit comes before Init so that Init works on the changed definitions.
        if (edit) edit();
        QuestAsset::Ins().Init();
    }
    void CreateUpdaters() override { Store().CreateRemoteUpdater(); }

    /// Starts again with this change to the content.
    void Update(std::function<void()> change) {
        edit = std::move(change);
        Restart();
    }
    static QuestGroupDetail& GroupDetail(int id) { return *FindById(QuestAsset::Ins().groups, id); }
    static QuestDetail& Detail(int id) { return *FindById(QuestAsset::Ins().datas, id); }

    Owner owner;
    std::function<void()> edit;
};

TEST_F(QuestTest, AdvancesByMatchingActionsAndByStats) {
    Store().UpdateLogin();
    // A combo of 2 is too small for the combo quest, which ends at 1. The mixed quest counts both
    // combos and the 5 wins, which makes 7.
    UserQuest::DoAction({kCombo, 2}, 1);
    UserQuest::DoAction({kCombo, 3}, 1);
    UserQuest::DoAction({kWinLevel}, 5);
    UserData::SetStat(kLevelStat, 6);
    // The level falls back, yet the quest completed at 6 stays claimable.
    UserData::SetStat(kLevelStat, 1);

    EXPECT_EQ(ProgressOf(kLoginQuest), 1);
    EXPECT_EQ(ProgressOf(kComboQuest), 1);
    EXPECT_EQ(ProgressOf(kWinsQuest), 5);
    EXPECT_EQ(ProgressOf(kMixedQuest), 7);
    EXPECT_FALSE(Store().Find(kMixedQuest)->CanClaim());
    EXPECT_TRUE(Store().Find(kLevelQuest)->CanClaim());
}

TEST_F(QuestTest, PaysAClaimOnceEvenAcrossACrash) {
    Store().UpdateLogin();
    const double coins = Coins();
    Claim(kWinsQuest);
    EXPECT_EQ(Coins(), coins);

    UserQuest::DoAction({kWinLevel}, 3);
    // Of the claims from here on just this one pays. The second follows at once, and the third
    // comes after a crash and 3 more wins, which leave the claimed quest's progress at 3.
    Claim(kWinsQuest);
    Claim(kWinsQuest);
    CrashAndRestart();
    UserQuest::DoAction({kWinLevel}, 3);
    Claim(kWinsQuest);

    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(ProgressOf(kWinsQuest), 3);
    EXPECT_TRUE(Store().HavePointReward(kWeeklyOrders));
    Store().FindGroup(kWeeklyOrders)->DoClaim(10);
    CrashAndRestart();
    EXPECT_FALSE(Store().HavePointReward(kWeeklyOrders));
}

TEST_F(QuestTest, AKillKeepsAClaimAndItsRewardTogetherOrNeither) {
    Store().UpdateLogin();
    UserQuest::DoAction({kWinLevel}, 3);
    // The last function reads the coins and the claimed flag as one state. Wherever the kill
    // falls, the pair must be the one from before the claim or the one from after it.
    ExpectWholeOrNothing(
        {"a quest", [] {}, [] { Claim(kWinsQuest); },
         [] { return std::vector<double>{Coins(), Store().Find(kWinsQuest)->Claimed() ? 1.0 : 0.0}; }});
}

TEST_F(QuestTest, ARefreshComesOnlyWhenDueAndCutsOffTheOldQuests) {
    Store().UpdateLogin();
    // These pointers outlive the draw. After day 7 the old login quest pays nothing, and the old
    // level quest stays at 1 while the new record follows the stat to 4.
    const QuestPtr login = Store().Find(kLoginQuest);
    const QuestPtr level = Store().Find(kLevelQuest);
    Calendar::Ins().Skip(TimeSpan::FromDays(6));
    Store().UpdateNewDayLogin({});
    EXPECT_EQ(Store().Find(kLoginQuest), login);

    Calendar::Ins().Skip(TimeSpan::FromDays(1));
    Store().UpdateNewDayLogin({});
    const double coins = Coins();
    UserQuest::DoClaim(login, 1);
    UserData::SetStat(kLevelStat, 4);

    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(ProgressOf(kLoginQuest), 0);
    EXPECT_EQ(ProgressOf(kLevelQuest), 4);
    EXPECT_EQ(level->Progress().value, 1);
}

TEST_F(QuestTest, FollowUpsLeadToRetirementAndTheNextGroupWhichRefreshesWhenDone) {
    EXPECT_THAT(QuestsOf(kApprentice), ElementsAre(kFirstBatch));
    FinishApprenticeship();
    Restart();

    EXPECT_TRUE(Store().FindGroup(kApprentice)->Removed());
    EXPECT_THAT(QuestsOf(kApprentice), ElementsAre());
    EXPECT_THAT(QuestsOf(kRushHour), ElementsAre(AnyOf(kQuickOrder, kLastOrder), kHotOrder));

    UserQuest::DoAction({kWinLevel}, 1);
    for (const int id : QuestsOf(kRushHour)) Claim(id);
    // The last claim finishes the group, which is drawn again at once, so it counts as open and
    // the hot order is back at 0.
    EXPECT_FALSE(Store().FindGroup(kRushHour)->Completed());
    EXPECT_EQ(ProgressOf(kHotOrder), 0);
}

TEST_F(QuestTest, DrawsUpToTheLimitButAlwaysThoseThatMustShow) {
    Update([] {
        GroupDetail(kWeeklyOrders).refreshConfig.maxQuest = 3;
        Detail(kComboQuest).showAlways = Detail(kMixedQuest).showAlways = true;
    });
    Store().UpdateLogin();
    EXPECT_THAT(QuestsOf(kWeeklyOrders),
                ElementsAre(kComboQuest, kMixedQuest, AnyOf(kLoginQuest, kWinsQuest, kLevelQuest)));

    // Two quests must show, so the limit of 1 gives way to them and nothing else is drawn.
    GroupDetail(kWeeklyOrders).refreshConfig.maxQuest = 1;
    Store().UpdateNewGroup(*Store().FindGroup(kWeeklyOrders));
    EXPECT_THAT(QuestsOf(kWeeklyOrders), ElementsAre(kComboQuest, kMixedQuest));
}

TEST_F(QuestTest, PointQuestsMayPayInPointsAlone) {
    Store().UpdateLogin();
    const double coins = Coins();
    GroupDetail(kWeeklyOrders).pointRewardOnly = true;
    Claim(kLoginQuest);
    GroupDetail(kWeeklyOrders).pointRewardOnly = false;
    GroupDetail(kWeeklyOrders).pointAutoClaimed = true;
    // The third win claims the quest by itself. It pays 10 points, which make 20 with those of the
    // login quest, and no coins.
    UserQuest::DoAction({kWinLevel}, 3);

    EXPECT_TRUE(Store().Find(kWinsQuest)->Claimed());
    EXPECT_EQ(Store().FindGroup(kWeeklyOrders)->Point(), 20);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(QuestTest, PaysTheRewardOfTheLayerInForceAtTheDraw) {
    Update([] {
        ReadJson(Json::Parse(R"({"groups": [{"id": 735774451, "statId": 735774451}], "datas": [{"id": 5,
            "groupId": 735774451, "questGroups": [{"groupId": 7100, "quests": [{"questId": 7101, "reward": {
            "currencies": [{"contentId": 102, "amount": {"min": 9, "max": 9}}]}}]}]}]})"),
                 LayerAsset::Ins(), JsonForm::Content);
        QuestAsset::Ins().layerEnabled = true;
        QuestAsset::Ins().layerGroupId = kLevelStat;
    });
    // The layer has to be in force before the login draws the quests. It sets a reward of 9 for
    // just the login quest, so the wins quest keeps its own 100.
    LayerHelper::UpdateActiveLayer(kLevelStat, 1);
    Store().UpdateLogin();

    EXPECT_EQ(Store().Find(kLoginQuest)->Reward()->currencies.at(0).Amount(), 9);
    EXPECT_EQ(Store().Find(kWinsQuest)->Reward()->currencies.at(0).Amount(), 100);
}

TEST_F(QuestTest, ActivationPassesOverUnknownAndHeldGroups) {
    EXPECT_FALSE(Store().HaveReward(kWeeklyOrders));
    // The unknown id and the repeated one are logged and skipped without stopping the rest.
    // Activation counts today's login itself, since UpdateLogin is not called here.
    Store().ActiveNewGroups({1234, kWeeklyOrders, kWeeklyOrders});

    EXPECT_TRUE(Logged("Can not active quest group id 1234 because group id not exists!"));
    EXPECT_TRUE(Logged("Can not active quest group id 7100 because group already active!"));
    EXPECT_EQ(ProgressOf(kLoginQuest), 1);
    EXPECT_TRUE(Store().HaveReward(kWeeklyOrders));
    EXPECT_GT(Store().FindGroup(kWeeklyOrders)->LastSeconds(), 0);
}

class CloudQuestTest : public QuestTest {
protected:
    CloudQuestTest() : QuestTest(kConnected) {}
};

TEST_F(CloudQuestTest, RemovalsFollowUpsAndRetirementReachAnotherDevice) {
    UserQuest::DoAction({kWinWithoutBooster}, 1);
    Claim(kFirstBatch);
    UserQuest::DoAction({kWinWithoutBooster}, 2);
    Flush();
    SwitchDevice("tablet");
    EXPECT_THAT(QuestsOf(kApprentice), ElementsAre(kSecondBatch));

    Claim(kSecondBatch);
    // The draw may hold either of two quests, so the phone has to load the tablet's choice and
    // must not make its own.
    const std::vector<int> drawn = QuestsOf(kRushHour);
    Flush();
    SwitchDevice("phone");
    EXPECT_THAT(QuestsOf(kApprentice), ElementsAre());
    EXPECT_EQ(QuestsOf(kRushHour), drawn);
}

TEST_F(CloudQuestTest, AQuestRemovedOnClaimAndDrawnAgainStaysInTheDocument) {
    Update([] { Detail(kHotOrder).removeOnClaimed = true; });
    Store().ActiveNewGroups({kRushHour});
    UserQuest::DoAction({kWinLevel}, 1);
    // The hot order is removed by its claim and drawn again before the flush. The document must
    // end up with the quest, not with its removal.
    for (const int id : QuestsOf(kRushHour)) Claim(id);
    Flush();
    Restart();
    EXPECT_TRUE(Store().Contains(kHotOrder));
}

TEST_F(CloudQuestTest, ANewDayIsCountedAndNothingRedrawnWhileTheServerIsDown) {
    Store().UpdateLogin();
    RunSeconds(1);
    Calendar::Ins().Skip(TimeSpan::FromDays(8));
    Faults::Ins().Fail("cloud.functions");
    bool counted = false;
    Await(Store().UpdateNewDayLogin({owner, [&] { counted = true; }}));

    EXPECT_TRUE(counted);
    // A redraw would have left a new record at 0, as in the refresh test above.
    EXPECT_EQ(ProgressOf(kLoginQuest), 1);
}

TEST_F(CloudQuestTest, ACompletedStatQuestIsStillClaimableAfterTheMerge) {
    Store().UpdateLogin();
    UserData::SetStat(kLevelStat, 5);
    Flush();
    Restart();
    EXPECT_TRUE(Store().Find(kLevelQuest)->AwaitsClaim());
}

TEST_F(CloudQuestTest, TheMergeFollowsAnUpdateOfTheContent) {
    Store().ActiveNewGroups({kRushHour});
    Flush();
    Update([] {
        Detail(kSecondBatch).activeOnLoad = true;
        QuestAsset::Ins().RemoveGroup(kRushHour);
    });
    Flush();

    EXPECT_THAT(QuestsOf(kApprentice), UnorderedElementsAre(kFirstBatch, kSecondBatch));
    const Json groups = CloudDocument().At("QuestGroups");
    EXPECT_TRUE(groups.At("7200").At("Quests").Contains("7202"));
    EXPECT_FALSE(groups.Contains("7300"));
}

TEST_F(CloudQuestTest, TheMergeStartsTheSuccessorThatACompletedGroupIsOwed) {
    // Changed directly and not through Update, so the restart brings the content's own list back,
    // and the merge finds a completed group whose successor has not started.
    GroupDetail(kApprentice).activeOnCompleteds.clear();
    FinishApprenticeship();
    Flush();
    ASSERT_FALSE(Store().FindGroup(kRushHour));
    Restart();
    EXPECT_EQ(QuestsOf(kRushHour).size(), 2);
}

}  // namespace
}  // namespace pelora
