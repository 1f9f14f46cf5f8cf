/*
 * Plays whole turns in the running game through simulated pointers and checks the board, the tray,
 * the score, the saved data and the screens. Arrange() sets up the board and the tray, Drop()
 * drags the piece in a tray slot to a cell, and Settle() runs the game until the turn is over. In
 * tray texts "+" joins a horizontal pair, "/" a vertical pair, and "" is an empty slot. Tray()
 * answers with one character per slot: the number of dishes, or "-" when it is empty.
 */
#include "board/dishes/dish_spawner.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/flow/afk_timer.h"
#include "board/grid/playing_field.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board_fixture.h"
#include "bot/bot.h"
#include "engine/data/random.h"
#include "engine/input/input.h"
#include "support/random_boards.h"

namespace pelora {
namespace {

using namespace UserProperty;
using testing::ElementsAre;
using TurnTest = BoardTest;

TEST_F(TurnTest, ADropSortsClearsScoresAndSaves) {
    // The dropped dish completes both neighbours, 3 + 3 pinks and 2 + 4 greens, and is emptied
    // itself. Only the mint dish stays on the board.
    Arrange("0,2=PPP--- 2,2=GGGG-- 3,5=M-----", {"PPPGG-", "Y-----", ""});
    UserCollectionSaveData::Ins().CheatUpgradeLevel(DonutsConfig::Ins().GetDonutDataByColor(ColorType::Green)->id);
    const double coins = Coin::Value();
    Drop(0, {1, 2});
    EXPECT_TRUE(Game().IsMovingSlices());
    Settle();

    EXPECT_EQ(SavedBoard(), "3,5=M-----");
    EXPECT_EQ(Tray(), "-1-");
    // The second dish earns one point more for its upgraded colour and one for being second in the
    // combo.
    EXPECT_EQ(Score(), 15 + (15 + 1 + 1));
    EXPECT_EQ(Coin::Value() - coins, 5 + 6);
    EXPECT_EQ(MatchCount(), 2);
    EXPECT_EQ(Pie(), 0);
    EXPECT_THAT(screens->combos, ElementsAre(2));
    EXPECT_EQ(TimesHeard("Match2"), 1);
    EXPECT_EQ(TimesHeard("DonutDone"), 1) << "two donuts in one frame make one sound";

    Drop(1, {0, 0});
    Settle();
    EXPECT_EQ(Combo(), 0);
    // The drop used up the last piece, so three new ones have been dealt.
    EXPECT_EQ(Tray(), "111");
    // Cleared dishes and their effects outlast the turn, so they get time to finish before the
    // scene is searched.
    RunSeconds(1.5);
    EXPECT_EQ(Game().field->gridParentTransform->ChildCount(), 2) << "cleared dishes are destroyed";
    EXPECT_EQ(SceneRoot().FindDescendant("ComboText", Search::Active), nullptr);
    EXPECT_EQ(SceneRoot().FindDescendant("DishDestroyedFX", Search::Active), nullptr);
}

TEST_F(TurnTest, TheDishesFollowTheRulesSlotForSlotAndTheirPicturesComeToRestInTheirSlots) {
    const RandomBelow random = SeededRandom(7);
    for (int round = 0; round < 6; ++round) {
        BoardState expected = RandomBoard(random);
        // Random boards may have dishes where the pair is to land, so its two cells are cleared
        // first.
        for (const Cell cell : PieceCells(PlayerDishType::Vertical, {1, 3})) expected.Remove(cell);
        Arrange(expected.ToString(), {"Y-----", "PPB---/BGP---", "Y-----"});
        Drop(1, {1, 3});
        Settle();
        // The bot plays the same move on the plain board, which gives the result that the animated
        // game has to match.
        Bot::Play(expected, {1, PlayerDishType::Vertical, {*DishSlots::Parse("PPB---"), *DishSlots::Parse("BGP---")}},
                  {1, 3});
        ASSERT_EQ(Board(), expected.ToString());

        // The turn ends before the pictures have come to rest, so they are measured a second
        // later.
        RunSeconds(1);
        for (const auto& dish : Game().field->CurrentDishesOnGridBoard()) {
            for (const int slot : dish->Slots().GetListAndIndex().slots) {
                const Node& slice = dish->SliceAt(slot).GetNode();
                const Node& place = *dish->donutSlicePlacePoint[slot];
                EXPECT_LT(glm::distance(slice.Position(), place.Position()), 0.01f);
                // The difference is taken as an angle, so that nearly a full turn and zero count
                // as close.
                EXPECT_NEAR(DeltaAngle(slice.Rotation(), place.Rotation()), 0, 0.1f);
            }
        }
    }
}

TEST_F(TurnTest, APieceThatCannotLandGoesBackToItsSlot) {
    Arrange("1,1=G-----", {"P-----", "Y-----+M-----", "U-----"});
    // The horizontal pair fails on a taken cell, on a taken second cell at {1, 1}, on a second
    // cell past x 3, and below the last row.
    for (const Cell cell : {Cell{1, 1}, Cell{0, 1}, Cell{3, 0}, Cell{1, 6}}) {
        Drop(1, cell);
        RunSeconds(0.25);
        const MapGridObject& slot = *Game().PlayerGrid().GetGridTile({1, 0});
        ASSERT_EQ(Tray(), "121");
        EXPECT_LT(glm::distance(slot.GetPlayerDishController()->GetNode().Position(), slot.Center()), 0.01f);
        EXPECT_FALSE(Game().IsDraggingDish());
    }
    // A failed drop must not count as a placement.
    EXPECT_EQ(Game().dishPlaceCounter, 0);
}

TEST_F(TurnTest, APieceLandsWhereItIsSeenEvenIfThePointerHasRunAhead) {
    Arrange("");
    PointerDown(BoardPlay::SlotPoint(0));
    PointerMove(BoardPlay::DropPoint(0, {0, 0}));
    // The dish gets time to reach the pointer at {0, 0}. The release then comes at {1, 0} with no
    // frame in between, so the dish is still seen over {0, 0} and lands there.
    RunSeconds(0.2);
    PointerUp(BoardPlay::DropPoint(0, {1, 0}));
    Settle();
    EXPECT_EQ(Board(), "0,0=Y-----");
}

TEST_F(TurnTest, SlicesFollowEachOtherAndAnEmptiedDishLeavesInTheirTime) {
    Arrange("0,0=PP----", {"PPP---"});
    Drop(0, {1, 0});
    // Settle() returns the seconds that the turn took, here about 1.76.
    EXPECT_NEAR(Settle(), 0.2 + 0.91 + 0.65, 0.06);
    EXPECT_EQ(Board(), "0,0=PPPPP-");
}

TEST_F(TurnTest, NothingElseStartsWhileADishGlidesOntoTheBoard) {
    Arrange("1,1=G-----");
    Drop(0, {3, 3});
    // Both the booster and the second drag begin while the first dish is still gliding. The drag
    // is ignored, so the piece in slot 1 stays in the tray.
    Game().UseHammerBooster(true);
    PointerDown(BoardPlay::SlotPoint(1));
    PointerMove(BoardPlay::DropPoint(1, {3, 3}));
    RunFrames(6);
    PointerUp(BoardPlay::DropPoint(1, {3, 3}));
    Settle();
    EXPECT_EQ(Tray(), "-11");
    // The hammer was granted: it waited for the turn, and starts once it is over.
    EXPECT_EQ(screens->instructions, "Hammer");
}

TEST_F(TurnTest, OnlyTheFirstFingerDragsAndAPointerTakenAwayDropsNothing) {
    Arrange("");
    PointerDown(BoardPlay::SlotPoint(0), 1);
    PointerMove(BoardPlay::DropPoint(0, {0, 0}), 1);
    // Another pointer tries a complete drag while pointer 1 holds its piece, and must neither move
    // a piece nor end the first drag.
    Drop(2, {3, 3});
    EXPECT_TRUE(Game().IsDraggingDish());
    Input::Ins().ReleaseAll();
    RunFrames(3);
    EXPECT_FALSE(Game().IsDraggingDish());
    EXPECT_EQ(Tray(), "111");
}

TEST_F(TurnTest, TheRunEndsOnlyWhenNoMoveIsLeftAfterTheWholeTurn) {
    // After the first drop {2, 2} and {3, 5} are free but not neighbours. The pair has no room,
    // which turns the hint on, yet the single still fits and the run goes on. Once the single is
    // placed, only the pair and one free cell are left.
    Arrange(FullBoardBut({{0, 0}, {2, 2}, {3, 5}}), {"P-----", "Y-----/Y-----", "P-----"});
    Drop(0, {0, 0});
    Settle();
    EXPECT_EQ(screens->outOfSpace, 0);
    EXPECT_TRUE(screens->bagHint);
    Drop(2, {2, 2});
    Settle();
    EXPECT_EQ(screens->outOfSpace, 1);
    EXPECT_EQ(SavedBoard(), Board()) << "the full board is stored before the popup asks";

    // The board is full after this pair's first pass, and has room again after its second.
    Arrange(FullBoardBut({{0, 0}, {1, 0}, {2, 0}}) + " 2,0=PPPY--", {"", "M-----+PPPY--", ""});
    Drop(1, {0, 0});
    Settle();
    // The count runs on through the whole test, so 1 here means that no second popup came.
    EXPECT_EQ(screens->outOfSpace, 1);
    EXPECT_EQ(MatchCount(), 1);

    // Two pairs are left for one free cell.
    Arrange(FullBoardBut({{2, 5}, {3, 5}}), {"PP----+MM----", "PPMM--", "MP----/PM----"});
    Drop(1, {3, 5});
    Settle();
    EXPECT_EQ(screens->outOfSpace, 2);
}

// A tray is dealt whole and stored in one write before it shows: with the turn that emptied the tray, or on its own
// at a run's start. A kill at any write keeps the tray before it or all of the new one.
TEST_F(TurnTest, AKillWhileATrayIsDealtKeepsTheOldTrayOrAllOfTheNewOne) {
    // Reads the saved entry and not the live game, since that is all a kill leaves behind. The
    // length of the saved board goes with the number of pieces, so the test also sees whether the
    // turn was stored together with its new tray.
    const auto stored = [] {
        const Json saved = SavedEntry("UserBoardSaveData");
        const auto& slots = saved.At("playerMap").Items();
        const double pieces =
            std::ranges::count_if(slots, [](const Json& slot) { return !slot.At("isEmpty").AsBool(); });
        return std::vector<double>{pieces, static_cast<double>(SavedBoard().size())};
    };
    // The tray holds a single piece, so dropping it empties the tray and brings the refill within
    // the same turn.
    ExpectWholeOrNothing({"the refill after the last piece", [this] { Arrange("3,5=M-----", {"P-----", "", ""}); },
                          [this] {
                              Drop(0, {0, 0});
                              Settle();
                          },
                          stored});
    // The stored tray is cleared between leaving and entering, so that entering has to deal a new
    // one.
    ExpectWholeOrNothing({"the first tray of a run",
                          [this] {
                              Leave();
                              UserBoardSaveData::Ins().ClearPlayerMap();
                          },
                          [this] { Enter(); }, stored});
}

TEST_F(TurnTest, TheBagHintStaysOnWhileAnyPieceInTheTrayHasNoRoom) {
    Arrange(FullBoardBut({{0, 0}, {2, 2}}), {"Y-----+Y-----", "Y-----/Y-----", "P-----"});
    // Both pieces stay in the tray throughout; only the board under them changes, so these
    // references can be kept for the whole loop.
    const PlayerPlacedDishController& across = *Game().GetPlayerPlacedDishController(PlayerDishType::Horizontal);
    const PlayerPlacedDishController& upright = *Game().GetPlayerPlacedDishController(PlayerDishType::Vertical);
    const struct {
        std::vector<Cell> free;
        bool acrossWarns, uprightWarns;
    } rooms[] = {{{{0, 0}, {2, 2}}, true, true},
                 {{{0, 0}, {1, 0}}, false, true},
                 {{{0, 0}, {1, 0}, {0, 1}}, false, false},
                 {{{0, 0}, {0, 1}}, true, false},
                 {{{0, 0}, {2, 2}}, true, true}};
    for (const auto& [free, acrossWarns, uprightWarns] : rooms) {
        BoardPlay::SetBoard(*BoardState::Parse(FullBoardBut(free)));
        RunFrames();
        EXPECT_EQ(across.IsWarning(), acrossWarns);
        EXPECT_EQ(upright.IsWarning(), uprightWarns);
        // The hint on the screen follows the pieces: it is on as long as at least one of them
        // warns.
        EXPECT_EQ(screens->bagHint, acrossWarns || uprightWarns);
    }
}

TEST_F(TurnTest, EveryFifthPlacementAndTheFirstAfterAnIdleSpellAskForAnInterstitial) {
    // Returns the total number of requests so far, so a repeated number means that this placement
    // asked for none.
    const auto place = [this] {
        Arrange("");
        Drop(0, {0, 0});
        Settle();
        return screens->interstitials;
    };
    for (const int expected : {0, 0, 0, 0, 1}) EXPECT_EQ(place(), expected);

    auto& debug = group.gameplayGroup->Add<AFKTimerText>();
    debug.timerText = SceneRoot().AddChild("Idle").Add<Label>();
    debug.draggedPotText = SceneRoot().AddChild("Placed").Add<Label>();
    // With the limit at 3 seconds, a wait of 2 changes nothing and a wait of 3.1 makes the next
    // placement ask. The one after that does not.
    Game().AfkTimer->afkTime = 3;
    RunSeconds(2);
    EXPECT_EQ(place(), 1);
    // The fifth placement started the count anew, so this one is the first again.
    EXPECT_EQ(debug.draggedPotText->Text(), "1");
    RunSeconds(3.1);
    EXPECT_EQ(place(), 2);
    EXPECT_EQ(place(), 2);
}

TEST_F(TurnTest, DoublingLastsForOnePlacementFewerThanItsCounter) {
    Arrange("0,0=G-----");
    Game().UseX2Booster();
    // A counter of 2 doubles one placement: the first scores 30. The second scores 16, where the
    // extra point comes from the combo that the first clear began.
    SetX2BoosterCounter(2);
    for (const int points : {2 * 15, 15 + 1}) {
        SetScore(0);
        Arrange("0,0=PPP---", {"PPP---"});
        Drop(0, {1, 0});
        Settle();
        EXPECT_EQ(Score(), points);
    }
    EXPECT_EQ(X2BoosterMode(), 0);
    // When the booster ends, its counter is back at 5 and not left at zero.
    EXPECT_EQ(X2BoosterCounter(), 5);
}

TEST_F(TurnTest, ALuckyDonutDropsACardOfAColourStillOnTheBoard) {
    Arrange("0,0=PPP--- 3,3=M-----", {"PPP---"});
    // Scripted after Arrange(), so that the turn itself uses these draws. The first 0 wins the
    // card and the second picks the first colour on the board. Pink has been cleared by then,
    // which leaves mint.
    Random::Ins().Script({0, 0});
    Drop(0, {1, 0});
    Settle();
    const int mint = DonutsConfig::Ins().GetDonutDataByColor(ColorType::Mint)->id;
    EXPECT_EQ(UserCollectionSaveData::Ins().GetCollection(mint)->amountCardUpgrade, 1);
}

TEST_F(TurnTest, AuthoredPiecesComeFromTheFirstListAndThenFromTheSecond) {
    // Each entry names a tray slot and the slices of its dish. Entering the game deals from the
    // first list, which puts pink in slot 1.
    GameConfig::Ins().CustomStartPots = true;
    Game().spawner->customSpawnDishList = {{0, {ColorType::Mint}}, {1, {ColorType::Pink}}, {2, {ColorType::Green}}};
    Game().spawner->customSpawnDishList2 = {{1, {ColorType::Purple, ColorType::Purple}}};
    const auto dishIn = [](int slot) { return Game().field->PlayerDishes().at(slot)->Slots()[0].ToString(); };
    Enter();
    EXPECT_EQ(dishIn(1), "P-----");
    Arrange("", {"Y-----", "", ""});
    Drop(0, {0, 0});
    Settle();
    // The second deal takes slot 1 from the second list. That list has no entry for slot 0, which
    // therefore gets the first list's mint.
    EXPECT_EQ(dishIn(0) + dishIn(1), "M-----UU----");
}

TEST_F(TurnTest, TheFieldFitsItsPartOfTheScreenAndStillTakesDrops) {
    Arrange("");
    for (const Rect& area : {Rect{{0, 190}, {1080, 1660}}, Rect{{500, 0}, {1000, 1920}}}) {
        Game().SetScreenArea(area);
        const Rect shown = Camera::MainView().Bounds(Game().field->extent);
        EXPECT_LT(glm::distance(shown.Center(), area.Center()), 0.1f);
        // The larger of the two ratios must be 1: the field fills the area in one direction and
        // does not stick out in the other.
        EXPECT_NEAR(std::max(shown.Width() / area.Width(), shown.Height() / area.Height()), 1, 0.001f);
    }
    // A drop after the last change of area shows that pointer positions still lead to the right
    // cells.
    Drop(2, {3, 5});
    Settle();
    EXPECT_EQ(Board(), "3,5=Y-----");
}

}  // namespace
}  // namespace pelora
