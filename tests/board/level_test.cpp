/*
 * Plays runs of the board over two small maps and checks how levels, scores, checkpoints, the
 * first lesson and the pie bar move on. A test lays out a board with Arrange or sets the stored
 * numbers, acts through Drop, Pick, Tap or a direct call on Game(), and then reads the state back.
 * Many of them then leave, restart or crash and enter again, because the same answer has to come
 * from what was stored.
 */
#include "board/effects/small_motions.h"
#include "board/flow/level_progress.h"
#include "board/grid/playing_field.h"
#include "board/state/currencies.h"
#include "board/state/user_board_save_data.h"
#include "board_fixture.h"
#include "cloud/firebase_manager.h"
#include "cloud/remote_config.h"
#include "platform/local/backend/local_remote_config.h"

namespace pelora {
namespace {

using namespace UserProperty;
using testing::ElementsAre;

/// Two short maps. The level that ends the first is a checkpoint of the second.
class LevelTest : public BoardTest {
protected:
    void EditDefinitions() override {
        // Level 5 ends map 0 and is a checkpoint of map 1, so a level number wrongly carried over
        // would let the next map begin at 5 instead of 1.
        MapsConfig::Ins().Maps = {MapOf(0, {100, 20, 50, 60, 60}, 3), MapOf(1, {70, 70, 70, 70, 70, 70}, 5)};
    }

    static MapsData MapOf(int index, const std::vector<int>& targets, int checkpoint) {
        MapsData map{.Index = index};
        for (const int target : targets) {
            const int level = map.Levels.size() + 1;
            map.Levels.push_back({.Level = level,
                                  .isCheckPoint = level == 1 || level == checkpoint,
                                  .PointsRequiredToNextLevel = target});
        }
        return map;
    }

    /// Drops a piece that finishes two donuts, of which the first completes the map.
    void PlayLastMove() {
        // The dropped piece brings together 3 + 3 pink and 2 + 4 green slices, six of each. With
        // the goal at 10 one donut is enough, and going from level 4 to 5 ends the map.
        Arrange("0,0=Y----- 0,2=PPP--- 2,2=GGGG--", {"PPPGG-"});
        SetLevel(4);
        SetMaxScore(10);
        Drop(0, {1, 2});
    }

    static bool HandShown() { return SceneRoot().FindDescendant("HandTutorial", Search::Active); }
};

TEST_F(LevelTest, TheHandShowsAtEveryStartUntilThePlayerHasTouchedTheScreen) {
    for (int start = 0; start < 2; ++start) {
        Restart();
        Enter();
        RunSeconds(5);
        EXPECT_TRUE(HandShown());
        EXPECT_FALSE(screens->barsShown);
    }
    Tap(Vec2{20, 20});
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(screens->barsShown);
    EXPECT_EQ(TutorialComplete(), 1);
}

// The tray is there before the hand, and a player may drag from it at once.
TEST_F(LevelTest, ATouchBeforeTheHandComesEndsTheLessonAsWell) {
    group.gameplayGroup->SetActive(true);
    RunSeconds(0.5);
    Tap(Vec2{20, 20});
    RunSeconds(5);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(screens->barsShown);
    EXPECT_EQ(TutorialComplete(), 1);
}

TEST_F(LevelTest, TheHandDragsOnlyFromASlotThatHoldsAPiece) {
    // A run with a tray stored in part, as an older version could leave it after a kill.
    SetIsGameOver(0);
    UserBoardSaveData::Ins().ClearPlayerMap();
    UserBoardSaveData::Ins().SetPlayerDish(2, {MapSlotData::Of(*DishSlots::Parse("BBB---"))}, false);
    Enter();
    const float from = Game().PlayerGrid().GetCellCenter({2, 0}).x;
    const float to = Game().Grid().GetCellCenter({2, 2}).x;
    int seen = 0;
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames();
        const Node* hand = SceneRoot().FindDescendant("HandTutorial", Search::Active);
        if (!hand) continue;
        ++seen;
        ASSERT_GE(hand->Position().x, std::min(from, to) - 0.01f);
        ASSERT_LE(hand->Position().x, std::max(from, to) + 0.01f);
    }
    // Frames without a hand are skipped above, so a hand that never came would otherwise pass.
    EXPECT_GT(seen, 0);
}

TEST_F(LevelTest, ARunComesBackAfterACrashAndALostOneRestartsAtItsCheckpoint) {
    Arrange("1,2=-P--G- 3,0=MMMMM-", {"", "Y-----/B-U---", "P-----"});
    // Level 3 is set on the way to 4 because it is a checkpoint of map 0: the lost run below goes
    // back to it, with its goal of 50.
    SetLevel(3);
    SetLevel(4);
    SetPersonalBestLevel(4);
    SetScore(7);
    Drop(2, {0, 5});
    Settle();
    const std::string board = Board();
    const Json tray = BoardPlay::DescribeTray();

    CrashAndRestart();
    Enter();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(BoardPlay::DescribeTray(), tray);
    EXPECT_EQ(Score(), 7);

    Game().UseX2Booster();
    SetIsGameOver(1);
    Leave();
    Enter();
    EXPECT_EQ(Board(), "");
    EXPECT_THAT((std::array{Level(), Score(), MaxScore(), X2BoosterMode(), IsGameOver()}), ElementsAre(3, 0, 50, 0, 0));
}

TEST_F(LevelTest, NoDropIsTakenBeforeTheStoredBoardIsBackAndARunWithNoMoveEndsThen) {
    Arrange(FullBoardBut({}));
    const Vec2 from = BoardPlay::SlotPoint(0);
    const Vec2 to = BoardPlay::DropPoint(0, {0, 0});
    Leave();
    group.gameplayGroup->SetActive(true);
    RunSeconds(0.25);
    PointerDown(from);
    PointerMove(to);
    RunFrames(6);
    // If no drag had begun, the full tray below would prove nothing about the refused drop.
    ASSERT_TRUE(Game().IsDraggingDish());
    PointerUp(to);
    Settle();
    EXPECT_EQ(Tray(), "111");
    EXPECT_EQ(screens->outOfSpace, 1);
}

TEST_F(LevelTest, ALevelUpCarriesTheScoreOverAndItsGiftHoldsBackTheRefill) {
    Arrange("0,0=PPP---", {"PPP---", "", ""});
    SetMaxScore(100);
    SetScore(90);
    Drop(0, {1, 0});
    Settle();
    // One donut gives 15 points here: 90 + 15 = 105, less the goal of 100, leaves 5 towards the 20
    // of level 2.
    EXPECT_THAT((std::array{Level(), Score(), MaxScore(), PersonalBestLevel(), Pie()}), ElementsAre(2, 5, 20, 2, 100));
    // The only piece is used, yet two slots stay empty: the refill waits for the gift. The match
    // does not care which slot holds it.
    EXPECT_THAT(Tray(), testing::UnorderedElementsAre('g', '-', '-'));
    EXPECT_THAT(UserBoardSaveData::Ins().UnlockedColorList, testing::Contains(ColorType::Purple));

    const std::string tray = Tray();
    Restart();
    Enter();
    EXPECT_EQ(Tray(), tray);
}

TEST_F(LevelTest, ALevelUpDoesNotNestAndLeavesTheLevelToItsCaller) {
    Enter();
    SetScore(100 + 20 + 3);
    // 123 points would pay for level 1 (100) and level 2 (20), but only one level is taken: 23
    // points stay, above the new goal of 20.
    EXPECT_THAT((std::array{Level(), Score(), MaxScore()}), ElementsAre(2, 23, 20));

    EXPECT_TRUE(Game().OnLevelUp());
    EXPECT_THAT(screens->levelNotices, ElementsAre(2, 3));
    // Called directly, OnLevelUp announces level 3 and moves the score (23 - 20 = 3) and the goal
    // (50), while Level stays 2 until the caller sets it.
    EXPECT_THAT((std::array{Level(), Score(), MaxScore()}), ElementsAre(2, 3, 50));
    EXPECT_FALSE(Game().IsLevelUp);
}

TEST_F(LevelTest, ThePieHoldsWhatTheRemoteSettingSaysUnlessThatIsNothing) {
    for (const auto [remote, expected] : {std::pair{900, 900}, {0, 1600}, {-5, 1600}}) {
        Restart();
        Content::Ins().Override(LocalRemoteConfig::kFile, fmt::format(R"({{"max_pie":{}}})", remote));
        RemoteConfig::Init();
        FirebaseManager::Init();
        // The fallback of 1 is none of the three values, so the wait cannot end before the remote
        // one has arrived.
        ASSERT_TRUE(RunUntil([&] { return RemoteConfig::GetInt("max_pie", 1) == remote; }));
        Enter();
        EXPECT_EQ(MaxPie(), expected);
    }
}

TEST_F(LevelTest, AMapIsCompletedOnceAndTheNextBeginsAtItsFirstCheckpoint) {
    PlayLastMove();
    Settle();
    EXPECT_FALSE(group.gameplayGroup->ActiveSelf());
    // The level still reads 5 although the map index has moved on; it is the next Enter that
    // starts map 1 at level 1, with the goal of 70.
    EXPECT_THAT((std::array{CurrentMapIndex(), Level(), IsGameOver(), screens->wins}), ElementsAre(1, 5, 1, 1));
    Enter();
    EXPECT_THAT((std::array{Level(), LevelCheckPoint(), MaxScore()}), ElementsAre(1, 1, 70));
    EXPECT_EQ(Board() + Tray(), "111");
}

TEST_F(LevelTest, QuittingWhileAMapEndsNeitherLosesNorSkipsIt) {
    // One moment is early in the ending and one later. An index of 0 would mean a lost win, and 2
    // a map skipped because the end was counted twice.
    for (const double seconds : {0.1, 1.0}) {
        SetCurrentMapIndex(0);
        PlayLastMove();
        ASSERT_TRUE(RunUntil([] { return !Game().IsPlaying(); }));
        RunSeconds(seconds);
        Restart();
        Enter();
        EXPECT_EQ(CurrentMapIndex(), 1) << seconds;
    }
}

TEST_F(LevelTest, AnOvenThatEndsTheMapLeavesItsOtherDishesAlone) {
    Arrange("0,1=P----- 1,0=B----- 1,1=G----- 1,2=Y----- 2,1=M-----");
    SetLevel(4);
    SetMaxScore(10);
    Game().UseOvenBooster(true, false);
    Pick({1, 1});
    Settle();
    EXPECT_EQ(CurrentMapIndex(), 1);
    EXPECT_EQ(screens->instructions, "");
}

TEST_F(LevelTest, ABoosterWhoseSortEndsTheMapIsUsedUp) {
    Arrange("0,0=PPP--- 0,1=GGG--- 3,3=B-----");
    SetLevel(4);
    SetMaxScore(10);
    const int paints = BoosterPaint();
    // Painting (0, 1) pink puts 3 + 3 pink slices side by side, and the finished donut passes the
    // goal of 10.
    Game().UsePaintBooster(ColorType::Pink, true);
    Pick({0, 1});
    Settle();
    EXPECT_EQ(CurrentMapIndex(), 1);
    Restart();
    Enter();
    EXPECT_EQ(BoosterPaint(), paints);
}

TEST_F(LevelTest, LookupsFindTheRightCheckpointAndNothingPastTheLastMap) {
    const MapsConfig& maps = MapsConfig::Ins();
    EXPECT_EQ(maps.GetNextCheckPoint(0)->Level, 3);
    SetLevel(2);
    EXPECT_EQ(maps.GetNextCheckPoint(0), nullptr) << "the very next level does not count";

    // The maps are 0 and 1, so index 2 lies past the end. Each lookup must give null there, and a
    // goal reached there is logged.
    SetCurrentMapIndex(2);
    EXPECT_FALSE(maps.GetLevelCheckPoint(2) || maps.GetNextCheckPoint(2) || maps.GetFirstCheckPoint(2) ||
                 maps.GetLastLevelOfMap(2));
    Enter();
    SetScore(MaxScore());
    EXPECT_TRUE(Logged("cannot get next level"));
}

// The bar pays for each pie only at its tap, and one pie is out at a time however often it has filled.
TEST_F(LevelTest, AFullBarKeepsItsPiesAndPaysForEachAtItsTap) {
    Enter();
    SetLevel(2);
    const double coins = Coin::Value();
    SetPie(2 * MaxPie() + 100);
    Game().OnPieUp();
    EXPECT_EQ(Pie(), 2 * MaxPie() + 100);
    EXPECT_EQ(SceneRoot().FindAllInChildren<RandomMovement>().size(), 1u);
    const Node& pie = FindInScene<RandomMovement>()->GetNode();
    const Vec2 start = pie.Position();
    float farthest = 0;
    for (int second = 0; second < 15; ++second) {
        RunSeconds(1);
        farthest = std::max(farthest, glm::distance(start, pie.Position()));
        EXPECT_TRUE(Game().field->extent.Contains(pie.Position()));
    }
    EXPECT_GT(farthest, 3);

    for (const int left : {MaxPie() + 100, 100}) {
        EXPECT_TRUE(Game().progress->TakePie());
        EXPECT_EQ(Pie(), left);
        EXPECT_TRUE(UserBoardSaveData::Ins().pieOffer.owed);
        // Cleared by hand, so that the next pass shows its own pie setting it.
        UserBoardSaveData::Ins().OwePieOffer(false);
    }
    EXPECT_FALSE(Game().progress->TakePie());
    EXPECT_EQ(Coin::Value(), coins + 10);

    // Left, the board takes its pie away; the bar keeps what it holds.
    SetPie(MaxPie());
    Leave();
    Enter();
    EXPECT_FALSE(Game().progress->PieOut());
    EXPECT_EQ(Pie(), MaxPie());
    // With a size of 0 any bar would count as full, yet no pie may come out.
    SetMaxPie(0);
    Game().OnPieUp();
    EXPECT_EQ(FindInScene<RandomMovement>(), nullptr);
}

// A pie tapped in the middle of a turn would be paid for with points that a kill takes back.
TEST_F(LevelTest, NoPieIsPaidForWhileATurnIsHeld) {
    Enter();
    // At level 1 a paid pie leaves no offer owed, while the test above, at level 2, finds one
    // after each pie.
    SetLevel(1);
    SetPie(MaxPie());
    LocalData::HoldTurn();
    EXPECT_FALSE(Game().progress->TakePie());
    // Saving the board lets the held turn go, after which the same pie can be taken.
    Game().SaveBoard();
    EXPECT_TRUE(Game().progress->TakePie());
    EXPECT_EQ(Pie(), 0);
    EXPECT_FALSE(UserBoardSaveData::Ins().pieOffer.owed);
}

}  // namespace
}  // namespace pelora
