/*
 * Follows the season pass from stars to levels, claims and new seasons, first offline and then
 * connected to a server. A rise of the star stat moves the level, CheckSeason() starts or renews
 * the season, and claims pay coins that are compared with the balance before. Crashes, kills and a
 * second device come between these steps to show that nothing is lost, paid twice or counted
 * twice. Progress made before a switch of devices has to be flushed, since the other device sees
 * just what the cloud holds.
 */
#include <limits>

#include "definitions/layers/layer_asset.h"
#include "definitions/settings/global_config.h"
#include "platform/local/faults.h"
#include "platform/save_store.h"
#include "progression/arena/user_arena.h"
#include "progression/reward_consumer.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::ElementsAre;
using testing::IsEmpty;

// The levels take 5, 10, 20, 20, 30, 30 and 40 stars, and the final reward 100.
constexpr int kAllLevels = 155;

UserArena& Arena() {
    return UserArena::Ins();
}

std::pair<int, int> LevelAndExp() {
    return {Arena().Level(), Arena().EXP()};
}

// Looks well beyond the seven levels that have rewards, so that a claim offered for a level
// without one shows up.
std::vector<int> Claimable(bool premium) {
    std::vector<int> levels;
    for (int level = 0; level < 20; ++level) {
        if (Arena().CanClaimReward(level, premium)) levels.push_back(level);
    }
    return levels;
}

void SkipDays(double days) {
    Calendar::Ins().Skip(TimeSpan::FromDays(days));
}

class ArenaTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    void PrepareWorld() override { Content::Ins().AddPack(Folder()); }
    void CreateUpdaters() override { Arena().CreateRemoteUpdater(); }
    // Waits for the answer, so that the season is settled, offline or by the server, before the
    // test goes on.
    void CheckSeason() { Await(Arena().UpdateSeason()); }
};

TEST_F(ArenaTest, CountsOnlyTheRisesOfItsStatWithinASeason) {
    // Brings the arena into being before the stat changes, so that it could hear the change and
    // still has to ignore it without a season.
    Arena();
    UserData::SetStat(kPassStars, 50);
    // Level -1 stands for no season; the first level of a season is 1.
    EXPECT_EQ(LevelAndExp(), std::pair(-1, 0));
    EXPECT_EQ(Arena().Require(), 0);

    CheckSeason();
    // The rise from 4 to 25 adds 21 stars, 25 in total: 5 and 10 fill two levels and 10 are left
    // in level 3. The fall to 4 takes nothing away. The rise to 9 then adds 5, and the one to 14
    // another 5, which fills level 3 at 20.
    const struct {
        int stat, level, exp;
    } steps[] = {{4, 1, 4}, {25, 3, 10}, {4, 3, 10}, {9, 3, 15}, {14, 4, 0}};
    for (const auto& step : steps) {
        UserData::SetStat(kPassStars, step.stat);
        EXPECT_EQ(LevelAndExp(), std::pair(step.level, step.exp)) << step.stat;
    }
    // A level can be claimed once it is completed, so the current level 4 is not among them.
    EXPECT_THAT(Claimable(false), ElementsAre(1, 2, 3));
    EXPECT_EQ(Arena().RequireDescription(), "Collect 20 more stars");
}

TEST_F(ArenaTest, PremiumOffersTheCompletedLevelsOnce) {
    CheckSeason();
    UserData::SetStat(kPassStars, 15);
    // A pass stat of 2 does not count as paid; 1 does. The 15 stars complete the levels 1 and 2.
    UserData::SetStat(kGoldenPass, 2);
    EXPECT_THAT(Claimable(true), IsEmpty());

    UserData::SetStat(kGoldenPass, 1);
    Arena().ClaimReward(1, true);
    // Setting the pass again must not bring back level 1, which has been claimed. The 20 stars
    // then complete level 3, and the free rewards are untouched by the premium claim.
    UserData::SetStat(kGoldenPass, 1);
    UserData::AddStat(kPassStars, 20);
    EXPECT_THAT(Claimable(true), ElementsAre(2, 3));
    EXPECT_THAT(Claimable(false), ElementsAre(1, 2, 3));
}

TEST_F(ArenaTest, ACrashNeitherLosesGrantedStarsNorPaysALevelTwice) {
    const double coins = Coins();
    CheckSeason();
    RewardDetail stars;
    stars.stats.resize(1);
    stars.stats[0].contentId = kPassStars;
    stars.stats[0].value = 7;
    RewardConsumer::ConsumeReward(stars, 1);
    CrashAndRestart();
    // Of the 7 stars, 5 complete level 1 and 2 remain, although the run crashed right after the
    // grant.
    EXPECT_EQ(LevelAndExp(), std::pair(2, 2));

    Arena().ClaimReward(1, false);
    CrashAndRestart();
    Arena().ClaimReward(1, false);
    // Level 2 is not complete, so this pays nothing, and the 50 coins are those of level 1, paid
    // once.
    Arena().ClaimReward(2, false);
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(ArenaTest, AKillKeepsAClaimOrANewSeasonWholeOrNotAtAll) {
    CheckSeason();
    UserData::SetStat(kPassStars, 5);
    // Coins and the open claim are read as a pair: a kill must not leave the coins paid and the
    // level still on offer, nor the level taken and nothing paid.
    ExpectWholeOrNothing({"a level", [] {}, [] { Arena().ClaimReward(1, false); },
                          [] { return std::vector<double>{Coins(), Arena().CanClaimReward(1, false) ? 1.0 : 0.0}; }});

    ExpectWholeOrNothing({"a new season",
                          [] {
                              UserData::SetStat(kGoldenPass, 1);
                              SkipDays(31);
                          },
                          [this] { CheckSeason(); },
                          [] {
                              // The number of the season has to change together with the pass and
                              // the stars, or a kill could carry a paid pass into the new season.
                              return std::vector<double>{static_cast<double>(Arena().Season()),
                                                         UserData::Stat(kGoldenPass).AsDouble(),
                                                         UserData::Stat(kPassStars).AsDouble()};
                          }});
}

TEST_F(ArenaTest, TheFinalRewardRepeatsAndLeavesNoClaimWithoutARow) {
    const double coins = Coins();
    CheckSeason();
    // The seven levels take 155, and the 70 beyond them fall short of the 100 for the final
    // reward, so the first claim does nothing.
    UserData::SetStat(kPassStars, kAllLevels + 70);
    Arena().ClaimFinalReward();
    UserData::AddStat(kPassStars, 50);
    Arena().ClaimFinalReward();
    Arena().ClaimFinalReward();
    // With 50 more, one claim succeeds and moves level 8 to 9. The experience is 0 afterwards, so
    // the stars beyond 100 are not carried over, and the second claim in a row finds nothing.
    EXPECT_EQ(LevelAndExp(), std::pair(9, 0));
    EXPECT_EQ(Arena().Require(), 100);

    UserData::AddStat(kPassStars, 100);
    Arena().ClaimFinalReward();
    // Two final rewards were paid, 2000 each.
    EXPECT_EQ(Coins(), coins + 4000);
    UserData::SetStat(kGoldenPass, 1);
    // The final claims took the level past 7, but those extra levels have no row of rewards and
    // must not be offered.
    EXPECT_THAT(Claimable(true), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ArenaTest, TheCalendarStartsOneNewSeasonHoweverManyWereMissed) {
    CheckSeason();
    UserData::SetStat(kPassStars, 20);
    UserData::SetStat(kGoldenPass, 1);
    UserData::SetStat(kLeague, 20);
    // One day short of the 30 that a season lasts, so level 3 stays.
    SkipDays(29);
    CheckSeason();
    EXPECT_EQ(Arena().Level(), 3);
    Restart();

    SkipDays(100);
    CheckSeason();
    // One second past the end falls on the day 30 days from today. The new season is thus counted
    // from the day it was started and not from when the old one ran out.
    EXPECT_EQ(Calendar::Ins().Now().AddSeconds(Arena().LastSeconds() + 1).Date(), Calendar::Ins().Today().AddDays(30));
    CrashAndRestart();
    // More than four lengths of a season have gone by, yet the number rises by one.
    EXPECT_EQ(Arena().Season(), 2);
    EXPECT_EQ(LevelAndExp(), std::pair(1, 0));
    EXPECT_FALSE(Arena().PaidPremium() || Arena().HaveRewardCanClaim() || Arena().CanClaimLeagueReward());
}

TEST_F(ArenaTest, KeepsTheLayerThatTheSeasonBeganWith) {
    LayerAsset& layers = LayerAsset::Ins();
    layers.CreateGroup(UserPropertyAsset::Ins().FindStat(kLeague));
    LayerDetail rich(7, "Rich");
    rich.groupId = kLeague;
    rich.requireValue = 10;
    // A copy of the first level in which the amount is fixed at 999, the lower and the upper bound
    // being the same. The layer has no other level.
    rich.battlePassLevels.emplace_back(ArenaAsset::Ins().levels[0]).reward.currencies[0].amount = {999, 999};
    layers.Add(rich);
    ArenaAsset::Ins().layerEnabled = true;
    ArenaAsset::Ins().layerGroupId = kLeague;

    LayerHelper::UpdateActiveLayer(kLeague, 10);
    CheckSeason();
    // The player leaves the layer after the season has begun, which must not change what the
    // season pays.
    LayerHelper::UpdateActiveLayer(kLeague, 0);
    const double coins = Coins();
    UserData::SetStat(kPassStars, kAllLevels);
    Arena().ClaimReward(1, false);
    Arena().ClaimReward(3, false);
    // Level 1 pays the layer's 999. The layer says nothing about level 3, which still pays 100.
    EXPECT_EQ(Coins(), coins + 999 + 100);
}

class ConnectedArenaTest : public ArenaTest {
protected:
    ConnectedArenaTest() : ArenaTest(kConnected) {}
};

TEST_F(ConnectedArenaTest, AnotherDeviceTakesThePassAsItIsAndCountsNoStarTwice) {
    CheckSeason();
    UserData::SetStat(kPassStars, 18);
    UserData::SetStat(kGoldenPass, 1);
    Arena().ClaimReward(1, false);
    Arena().ClaimReward(2, true);
    // Without this the tablet could load a document that lacks the claims and stars of the phone.
    Flush();

    SwitchDevice("tablet");
    CheckSeason();
    UserData::AddStat(kPassStars, 1);
    // The 18 stars left 3 in level 3 and the tablet adds 1. Counting the loaded stat as a rise
    // would add the 18 again.
    EXPECT_EQ(LevelAndExp(), std::pair(3, 4));
    EXPECT_THAT(Claimable(false), ElementsAre(2));
    EXPECT_THAT(Claimable(true), ElementsAre(1));
    EXPECT_GT(Arena().LastSeconds(), 0);
}

TEST_F(ConnectedArenaTest, ADeviceThatDoesNotKnowTheSeasonsEndAsksTheServerAtTheLoad) {
    constexpr char kArenaGet[] = "cloud.functions.arena-get";
    CheckSeason();
    const int season = Arena().Season();
    const double left = Arena().LastSeconds();
    ASSERT_GT(left, 24 * 3600);
    Flush();

    SwitchDevice("tablet");
    // No CheckSeason() here: the device has to ask for the missing end by itself once the document
    // is loaded.
    EXPECT_TRUE(RunUntil([] { return Arena().LastSeconds() > 0; })) << "the countdown stands at 00:00";
    EXPECT_NEAR(Arena().LastSeconds(), left, 60);
    EXPECT_EQ(Arena().Season(), season);

    Restart();
    RunSeconds(1);
    // The end learnt before the restart was kept on the device, so no further question goes to the
    // server.
    EXPECT_EQ(Faults::Ins().Count(kArenaGet), 0) << "the end is known";
    EXPECT_NEAR(Arena().LastSeconds(), left, 60);
}

TEST_F(ConnectedArenaTest, TheServersNextSeasonPaysTheLeagueOnce) {
    UserData::SetStat(kLeague, 20);
    CheckSeason();
    const int season = Arena().Season();
    EXPECT_FALSE(Arena().CanClaimLeagueReward());

    SkipDays(7);
    // The first question to the server fails, and the old season has to stay until a later one is
    // answered.
    Faults::Ins().Fail("cloud.functions.arena-get", 1);
    CheckSeason();
    EXPECT_EQ(Arena().Season(), season);
    CheckSeason();
    EXPECT_EQ(Arena().Season(), season + 1);
    Flush();

    EXPECT_EQ(Arena().LeagueReward(), 2);
    const double coins = Coins();
    for (const char* device : {"tablet", "phone"}) {
        SwitchDevice(device);
        Arena().ClaimLeagueReward();
        Flush();
        // The same sum is expected on both devices: the first claim pays 700, and the second finds
        // the reward taken.
        EXPECT_EQ(Coins(), coins + 700) << device;
    }
}

TEST_F(ArenaTest, ASeasonThatRanOfflineGoesIntoTheNewDocumentWhole) {
    CheckSeason();
    UserData::SetStat(kPassStars, 18);
    UserData::SetStat(kGoldenPass, 1);
    Arena().ClaimReward(1, false);
    // From the next start on the game is connected, so a season made offline meets a server that
    // has no document for it.
    profile = kConnected;
    Restart();
    Flush();

    SwitchDevice("tablet");
    EXPECT_EQ(Arena().Season(), 1);
    // 18 stars less 5 and 10 leave 3. Level, pass and the one free claim must arrive together, or
    // the tablet would offer level 1 again.
    EXPECT_EQ(LevelAndExp(), std::pair(3, 3));
    EXPECT_THAT(Claimable(false), ElementsAre(2));
    EXPECT_THAT(Claimable(true), ElementsAre(1, 2));
}

TEST_F(ConnectedArenaTest, ADocumentWithoutAPassStartsTheServersSeason) {
    // Stores a document before a season was ever checked, so the next start loads one without a
    // pass.
    Flush();
    Restart();
    ASSERT_TRUE(RunUntil([] { return Arena().Level() == 1; }));
    Flush();
    EXPECT_EQ(CloudDocument().At("Arena").At("Season").AsInt(), Arena().Season());
}

TEST_F(ArenaTest, ADamagedLevelIsTakenAsTheNearestLevelThatPlayCanReach) {
    CheckSeason();
    UserData::SetStat(kPassStars, 18);
    constexpr int kHighest = std::numeric_limits<int>::max();
    for (const auto& [saved, level] : {std::pair(-2147483648LL, 1), {0, 1}, {kHighest, kHighest}}) {
        Json entry = SavedEntry("UserArena");
        entry["level"] = Json(saved);
        // Written back under the same encoded name and password, so the game reads it as an
        // ordinary entry in which just the level is off. The crash after it allows no save on
        // quitting that could replace it.
        Service<SaveStore>().Save(LocalData::EncodeString("UserArena"), entry.Dump(), GlobalConfig::Ins().savePassword);
        CrashAndRestart();
        EXPECT_EQ(Arena().Level(), level) << saved;
    }
    UserData::AddStat(kPassStars, 100);
    Arena().ClaimFinalReward();
    // The experience of 0 shows that the claim went through; adding 1 to the level would have
    // overflowed the int.
    EXPECT_EQ(LevelAndExp(), std::pair(kHighest, 0)) << "a final claim at the highest level leaves it there";
}

TEST_F(ConnectedArenaTest, ALevelPastTheFinalOneStaysAfterARestartAndOnAnotherDevice) {
    CheckSeason();
    UserData::SetStat(kPassStars, kAllLevels + 100);
    Arena().ClaimFinalReward();
    UserData::AddStat(kPassStars, 100);
    Arena().ClaimFinalReward();
    Flush();
    for (const std::string device : {"", "tablet"}) {
        device.empty() ? Restart() : SwitchDevice(device);
        // One more star makes the device save and send its pass. A level cut back to the final one
        // at loading would thereby reach the cloud, where the last check would see it.
        UserData::AddStat(kPassStars, 1);
        Flush();
        // The seven levels lead to level 8, and two final claims to 10.
        EXPECT_EQ(Arena().Level(), 10) << device;
        EXPECT_EQ(CloudDocument().At("Arena").At("Level").AsInt(), 10) << device;
    }
}

TEST_F(ArenaTest, TheShowcaseRepeatsEveryStatOfTheGame) {
    // Reads the game's own asset and not the pack, so a stat that is added or renamed there fails
    // here until the showcase has it too.
    const auto shipped = Content().ReadJson("GameAssets/UserPropertyAsset.json");
    for (const Json& stat : shipped.At("properties").At("stats").Items()) {
        EXPECT_EQ(UserData::GetStatName(stat.At("id").AsInt()), stat.At("name").AsText()) << "copy it into the pack";
    }
}

}  // namespace
}  // namespace pelora
