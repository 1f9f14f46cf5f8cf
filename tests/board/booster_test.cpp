#include "board/boosters/booster_controller.h"
#include "board/boosters/booster_tool.h"
#include "board/effects/object_pool.h"
#include "board/state/user_board_save_data.h"
#include "board_fixture.h"
#include "bot/bot.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace UserProperty;

/// No two dishes share a colour, so that nothing sorts by itself.
constexpr char kBoard[] = "0,0=PP---- 1,0=BB---- 1,1=GG---- 1,4=YY---- 2,2=UU---- 3,1=MM----";
constexpr Cell kMiddleSlot{1, -1};

struct Use {
    const char* booster;
    std::vector<Cell> picks;
    /// From the last pick until the player has the board back.
    double seconds;
    /// Null when it is left to chance.
    const char* board;
    int score = 0;
    const char* tray = "111";
};

const Use kUses[] = {
    {"PipingBag", {{1, 1}}, 4.55, "0,0=PP---- 1,0=BB---- 1,4=YY---- 2,2=UU---- 3,1=MM----", 15},
    {"Hammer", {{1, 1}}, 2.1, "1,4=YY---- 3,1=MM----"},
    {"Shovel", {{1, 1}}, 4.35, "0,0=PP---- 1,0=BB---- 1,4=YY---- 2,2=UU---- 3,1=MM----"},
    {"GoldenShovel", {{1, 1}}, 2.75, "0,0=PP---- 2,2=UU---- 3,1=MM----"},
    {"Scissors", {{1, 1}}, 3.3, "0,0=PP---- 2,2=UU----"},
    {"Oven", {{1, 0}}, 2.35, "1,4=YY---- 2,2=UU---- 3,1=MM----", 15 + 16 + 17},
    {"Paint", {{1, 1}}, 3.45, "0,0=PP---- 1,0=BB---- 1,1=YY---- 1,4=YY---- 2,2=UU---- 3,1=MM----"},
    {"Glove",
     {{3, 3}, {0, 0}, {0, 0}, {3, 1}},
     1.9,
     "0,0=MM---- 1,0=BB---- 1,1=GG---- 1,4=YY---- 2,2=UU---- 3,1=PP----"},
    {"Spoon", {{0, 0}, {0, 0}, {3, 3}, {1, 4}, {3, 1}}, 5.45, "1,0=BB---- 1,1=GG---- 2,2=UU----"},
    {"Eraser", {}, 2, "0,0=PP---- 1,0=BB---- 1,1=GG---- 2,2=UU---- 3,1=MM----"},
    {"Brush", {}, 3.8, nullptr},
    {"Pinwheel", {}, 2.9, kBoard},
    {"Palette", {{1, 1}, kMiddleSlot}, 3.75, kBoard},
    {"FlourBag", {kMiddleSlot}, 4.1, kBoard, 0, "1-1"},
};

class BoosterTest : public BoardTest {
protected:
    void Start(const Use& use) {
        BoardPlay::StartBooster(use.booster, ColorType::Yellow);
        for (const Cell cell : use.picks) cell == kMiddleSlot ? Tap(BoardPlay::SlotPoint(1)) : Pick(cell);
    }

    void ExpectPlayable() {
        Drop(static_cast<int>(Tray().find_first_of("12")), {2, 5});
        EXPECT_TRUE(Game().IsMovingSlices());
        Settle();
    }
};

class EveryBoosterTest : public BoosterTest, public testing::WithParamInterface<Use> {};

TEST_P(EveryBoosterTest, ActsInItsTimeSavesAndClearsUp) {
    const auto saves = [] {
        return std::ranges::count_if(Log::History(),
                                     [](const Log::Line& line) { return line.text == "Ambo - save board"; });
    };
    const Use& use = GetParam();
    Arrange(kBoard);
    const long savesBefore = saves();
    Start(use);
    EXPECT_EQ(screens->instructions, use.booster);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return !Game().IsBoosterInProgress(); }));
    EXPECT_NEAR(Time::Now() - start, use.seconds, 0.1);
    EXPECT_EQ(SavedBoard(), Board());
    EXPECT_EQ(saves() - savesBefore, 1);

    Settle();
    EXPECT_EQ(Snapshot(Game().Grid()).DishCells(), BoardState::Parse(use.board ? use.board : kBoard)->DishCells());
    EXPECT_TRUE(use.board ? Board() == use.board : Board() != kBoard) << Board();
    EXPECT_EQ(Score(), use.score);
    EXPECT_EQ(Tray(), use.tray);
    EXPECT_EQ(screens->instructions, "");
    RunSeconds(1);
    EXPECT_THAT(Game().customObjPool->GetNode().FindAllInChildren<PooledObjectPool>(), testing::IsEmpty());
    ExpectPlayable();
}

TEST_P(EveryBoosterTest, CanBeLeftAtAnyMoment) {
    int round = 0;
    for (double seconds = 0; seconds < GetParam().seconds; seconds += 0.7) {
        SCOPED_TRACE(seconds);
        Arrange(kBoard);
        Start(GetParam());
        RunSeconds(seconds);
        const std::string saved = SavedBoard();
        if (++round % 3 == 0) {
            Restart();
        } else {
            Leave();
            EXPECT_EQ(screens->instructions, "");
        }
        Enter();
        // The use was granted: it waits for its target again over the board from before, or acts again at once.
        if (Game().IsBoosterInProgress()) {
            EXPECT_EQ(Board(), saved);
            for (const Cell cell : GetParam().picks) cell == kMiddleSlot ? Tap(BoardPlay::SlotPoint(1)) : Pick(cell);
            Settle();
        } else if (!GetParam().picks.empty()) {
            EXPECT_EQ(Board(), saved);
        }
        RunSeconds(1);
        EXPECT_EQ(SavedBoard(), Board());
        ExpectPlayable();
    }
}

// A granted use that has not reached the stored board is taken up again on the board's return.
TEST_P(EveryBoosterTest, EndsAtAnyMomentWithItsEffectStoredOrIsTakenUpAgain) {
    const Use& use = GetParam();
    const std::string stat = fmt::format("Booster{}", use.booster);
    // Before the first pick, just after the last, in the middle, and just before and after the board is stored.
    std::vector<double> moments = {0.05, use.seconds / 2, use.seconds - 0.15, use.seconds + 0.15};
    if (!use.picks.empty()) moments.insert(moments.begin(), -1);
    for (const double seconds : moments) {
        for (const char* end : {"quit", "pause and kill", "leave"}) {
            SCOPED_TRACE(fmt::format("{} after {} s", end, seconds));
            Arrange(kBoard);
            RunSeconds(0.5);
            const int stock = UserData::Stat(stat).AsInt();
            const int score = Score();
            if (seconds < 0) {
                BoardPlay::StartBooster(use.booster, ColorType::Yellow);
                RunSeconds(1);
            } else {
                Start(use);
                RunSeconds(seconds);
            }
            if (end == std::string_view("quit")) {
                Restart();
            } else if (end == std::string_view("pause and kill")) {
                World::Current().SetPaused(true);
                RunFrames();
                CrashAndRestart();
            } else {
                Leave();
            }
            Enter();
            if (seconds < use.seconds && !use.picks.empty()) {
                EXPECT_EQ(screens->instructions, use.booster) << "it waits for its target again";
                EXPECT_EQ(SavedBoard(), kBoard);
                for (const Cell cell : use.picks) cell == kMiddleSlot ? Tap(BoardPlay::SlotPoint(1)) : Pick(cell);
                Settle();
            }
            EXPECT_EQ(UserData::Stat(stat).AsInt(), stock);
            EXPECT_EQ(screens->instructions, "");
            if (end != std::string_view("leave")) EXPECT_EQ(Score() - score, use.score) << "it pays once";
            EXPECT_TRUE(use.board ? SavedBoard() == use.board : SavedBoard() != kBoard) << SavedBoard();
            EXPECT_EQ(Board(), SavedBoard());
            ExpectPlayable();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryBoosterTest, testing::ValuesIn(kUses),
                         [](const auto& info) { return std::string(info.param.booster); });

// The pacing counts on the bot's boosters doing what the game's do.
TEST(BotBoosterTest, SpendsTheBagAsTheGameUsesItsBoosters) {
    BoardState board = *BoardState::Parse(kBoard);
    Bot::Bag bag{.hammers = 1, .pipingBags = 1};
    EXPECT_EQ(Bot::Rescue(board, bag), 0);
    EXPECT_EQ(board.ToString(), kUses[1].board) << "the hammer goes where it smashes most";
    EXPECT_EQ(Bot::Rescue(board, bag), 1);
    EXPECT_EQ(board.ToString(), "3,1=MM----");
    EXPECT_EQ(Bot::Rescue(board, bag), std::nullopt);

    board = *BoardState::Parse("0,0=PPPPP- 1,0=BBGU-- 2,0=MY----");
    Bot::TakeGift(board);
    EXPECT_EQ(board.ToString(), "0,0=PPPPP- 2,0=MY----") << "the shovel takes the dish of most colours";
}

TEST_F(BoosterTest, ATurnCanBeLeftAtAnyMoment) {
    constexpr char kBefore[] = "0,2=PPP--- 3,2=GG----";
    for (int frames = 0, finished = 0; !finished; frames += 13) {
        Arrange(kBefore, {"", "PPPY--+GY----", ""});
        const int before = Score();
        Drop(1, {1, 2});
        RunFrames(frames);
        finished = !Game().IsMovingSlices();
        const std::string expected = finished ? Board() : kBefore;
        const int score = finished ? Score() : before;
        frames % 2 ? Restart() : Leave();
        Enter();
        ASSERT_EQ(Board(), expected) << frames;
        if (frames % 2) EXPECT_EQ(Score(), score) << frames << ": what the turn paid goes with its board";
        ExpectPlayable();
    }
}

TEST_F(BoosterTest, APaidUseTakesOneFromStockAndOnlyWhenItStarts) {
    Arrange("");
    SetBoosterHammer(1);
    Game().UseHammerBooster(false);
    EXPECT_EQ(BoosterHammer(), 1) << "the board is empty";

    Arrange(kBoard);
    Game().UseHammerBooster(false);
    EXPECT_EQ(BoosterHammer(), 0);
    Pick({0, 0});
    Settle();
    Game().UseHammerBooster(false);
    Game().UsePaintBooster(ColorType::None, true);
    EXPECT_FALSE(Game().IsBoosterInProgress());
    EXPECT_EQ(BoosterHammer(), 0);
}

// What the player pays, from the stock or in coins, is stored in one write with the booster's effect on the board, or
// given back.
TEST_F(BoosterTest, AKillKeepsThePriceOfABoosterAndItsEffectTogether) {
    const auto figures = [this] {
        if (!Game().IsPlaying()) Enter();
        // Whether the revive's price has been taken: the dishes that it clears pay coins of their own.
        const bool revivePaid = Coin::Value() < 1000 - GameManager::kRevivePrice / 2;
        return std::vector<double>{static_cast<double>(BoosterHammer()), revivePaid ? 1.0 : 0.0,
                                   static_cast<double>(SavedBoard().size())};
    };
    const auto arrange = [this] {
        Arrange(kBoard);
        SetBoosterHammer(2);
        // As play changes them, so that the cloud document hears of them too.
        Coin::AddValue(1000 - Coin::Value(), false);
        Settle();
    };
    ExpectWholeOrNothing({"a hammer from the stock", arrange,
                          [this] {
                              Game().UseHammerBooster(false);
                              Pick({1, 1});
                              Settle();
                          },
                          figures});
    ExpectWholeOrNothing({"a revive for coins", arrange,
                          [this] {
                              Game().UseOvenBooster(true, true);
                              Pick({1, 0});
                              Settle();
                          },
                          figures});
    std::string dealt;
    const auto tray = [] { return SavedEntry("UserBoardSaveData").At("playerMap").Dump(); };
    ExpectWholeOrNothing({"a shuffle", [&] { arrange(), dealt = tray(); }, [] { Game().UseShuffleBooster(); },
                          [&] {
                              std::vector<double> numbers = figures();
                              numbers.push_back(tray() == dealt ? 0 : 1);
                              return numbers;
                          }});
}

// A use from the stock and a drop are refused while a booster is in progress; a granted one, the Palette here, waits
// for its turn instead (see the next test).
TEST_F(BoosterTest, WhileOneIsInProgressUsesFromTheStockAndDropsAreRefused) {
    Arrange(kBoard);
    const double coins = Coin::Value();
    const auto tryEverything = [&] {
        Game().UseHammerBooster(false);
        Game().UsePaletteBooster(true);
        Game().UseShuffleBooster();
        Drop(0, {3, 5});
        EXPECT_EQ(screens->instructions, "Glove");
        EXPECT_EQ(BoosterHammer(), 3);
        EXPECT_EQ(Coin::Value(), coins);
        EXPECT_EQ(Tray(), "111");
    };
    Game().UseGloveBooster(true);
    Pick({0, 0});
    tryEverything();
    Pick({0, 5});
    tryEverything();
    Settle();
    EXPECT_THAT(Board(), testing::StartsWith("0,5=PP---- 1,0"));
}

// A use granted over one in progress, as a gift claimed while a booster waits for its target, is noted at once and
// waits its turn: it starts as the board is free, from the stock of none, and a kill before that keeps it.
TEST_F(BoosterTest, AUseGrantedWhileAnotherIsInProgressWaitsForItsTurn) {
    const auto stored = [] {
        std::vector<std::string> names;
        for (const BoosterUnderway& use : UserBoardSaveData::Ins().boostersUnderway) {
            names.push_back(fmt::format("{}{}", use.granted ? "granted " : "", UserData::GetStatName(use.stat)));
        }
        return names;
    };
    using testing::ElementsAre;
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed while both are noted" : "played on");
        Arrange(kBoard);
        const int hammers = BoosterHammer();
        Game().UsePaintBooster(ColorType::Yellow, true);
        Game().UseHammerBooster(true);
        EXPECT_EQ(screens->instructions, "Paint");
        EXPECT_THAT(stored(), ElementsAre("granted BoosterPaint", "granted BoosterHammer"));
        if (kill) {
            CrashAndRestart();
            Enter();
            EXPECT_EQ(screens->instructions, "Paint");
            EXPECT_THAT(stored(), ElementsAre("granted BoosterPaint", "granted BoosterHammer"));
        }
        Pick({1, 1});
        Settle();
        EXPECT_EQ(screens->instructions, "Hammer");
        EXPECT_THAT(stored(), ElementsAre("granted BoosterHammer"));
        Pick({3, 1});
        Settle();
        EXPECT_EQ(screens->instructions, "");
        EXPECT_THAT(stored(), ElementsAre());
        EXPECT_EQ(BoosterHammer(), hammers);
        EXPECT_THAT(Board(), testing::Not(testing::HasSubstr("3,1=")));
        EXPECT_EQ(Board(), SavedBoard());
    }
}

// A board that cannot take a use at the moment of its grant keeps it, noted with the run, until it can, and then has
// it start with its instructions. A use from the stock at that moment is refused and costs nothing.
TEST_F(BoosterTest, AGrantedUseThatTheBoardCannotTakeYetWaitsUntilItCan) {
    struct Moment {
        const char* name;
        std::function<void()> arrange;
        void (GameManager::*use)(bool);
        const char* booster;
        std::function<void()> lift;
        /// The board refuses a use from the stock too; the player has no way to the stock under a popup.
        bool refusesStock = true;
    };
    const auto setBoard = [] { BoardPlay::SetBoard(*BoardState::Parse("1,1=GG----")); };
    const auto setTray = [] { BoardPlay::SetTraySlot(0, PlayerDishType::Single, {*DishSlots::Parse("G-----")}); };
    const Moment moments[] = {
        {"an empty board", [&] { Arrange(""); }, &GameManager::UseHammerBooster, "Hammer", setBoard},
        {"a tray with no piece", [&] { Arrange(kBoard, {"", "", ""}); }, &GameManager::UseFlourBagBooster, "FlourBag",
         setTray},
        {"a popup over the board",
         [&] {
             Arrange(kBoard);
             screens->covered = true;
         },
         &GameManager::UseHammerBooster, "Hammer", [&] { screens->covered = false; }, false},
        {"slices that move",
         [&] {
             Arrange(kBoard);
             Drop(0, {1, 5});
             ASSERT_TRUE(RunUntil([] { return Game().IsMovingSlices(); }));
         },
         &GameManager::UseHammerBooster, "Hammer", [&] { Settle(); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.arrange();
        const std::string stat = fmt::format("Booster{}", moment.booster);
        const int stock = UserData::Stat(stat).AsInt();
        if (moment.refusesStock) (Game().*moment.use)(false);
        (Game().*moment.use)(true);
        RunSeconds(0.1);
        EXPECT_EQ(screens->instructions, "");
        EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway.size(), 1U);
        moment.lift();
        RunSeconds(0.1);
        EXPECT_EQ(screens->instructions, moment.booster);
        EXPECT_TRUE(Game().boosters->IsArmed());
        EXPECT_EQ(UserData::Stat(stat).AsInt(), stock);
        Game().boosters->Cancel();
    }
}

// A grant that waits for the turn under way is the player's at once: a kill before the turn is stored keeps it, and
// none of the turn.
TEST_F(BoosterTest, AGrantThatWaitsForATurnIsKeptByAKillInIt) {
    Arrange(kBoard);
    const std::string board = Board();
    Drop(0, {1, 5});
    ASSERT_TRUE(RunUntil([] { return Game().IsMovingSlices(); }));
    Game().UseHammerBooster(true);
    CrashAndRestart();
    const std::vector<BoosterUnderway> hammer = {{kBoosterHammer, true}};
    EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway, hammer);
    EXPECT_EQ(SavedBoard(), board);
}

// What waits on an empty board waits through a kill, and a leave of the board.
TEST_F(BoosterTest, AGrantedUseWaitsForADishThroughAKill) {
    Arrange("");
    Game().UseShovelBooster(true);
    CrashAndRestart();
    Enter();
    Settle();
    Leave();
    Enter();
    Settle();
    EXPECT_EQ(screens->instructions, "");
    const std::vector<BoosterUnderway> shovel = {{kBoosterShovel, true}};
    EXPECT_EQ(Game().boosters->Waiting(), shovel);
    EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway, shovel);
    Drop(0, {2, 2});
    Settle();
    EXPECT_EQ(Board(), "2,2=Y-----");
    EXPECT_EQ(Game().boosters->Waiting().size(), 0U);
    EXPECT_EQ(screens->instructions, "Shovel");
}

// A use that waits for what the board lacks says so once, as soon as that is all that keeps it: not under a popup,
// nor while another booster is in progress.
TEST_F(BoosterTest, AGrantedUseThatWaitsForWhatTheBoardLacksSaysSoOnce) {
    Arrange("0,0=YY----");
    screens->covered = true;
    Game().UseEraserBooster(ColorType::Pink, true);
    Game().UseHammerBooster(true);
    Settle();
    EXPECT_TRUE(screens->waitsFor.empty());
    screens->covered = false;
    Settle();
    EXPECT_EQ(screens->instructions, "Hammer");
    EXPECT_TRUE(screens->waitsFor.empty());
    Pick({0, 0});
    Settle();
    RunFrames();
    EXPECT_THAT(screens->waitsFor, testing::ElementsAre("Eraser for a dish"));
    Drop(0, {2, 2});
    Settle();
    RunFrames();
    EXPECT_THAT(screens->waitsFor, testing::ElementsAre("Eraser for a dish"));

    // Its piece is what a tray's booster waits for.
    Arrange("0,0=YY----", {"", "", ""});
    Game().UsePaletteBooster(true);
    RunFrames();
    EXPECT_THAT(screens->waitsFor, testing::ElementsAre("Eraser for a dish", "Palette for a piece"));
}

// A perk's popup may outlive its board: what it grants then is noted, and the next board takes it up once.
TEST_F(BoosterTest, AUseGrantedWithNoBoardWaitsForTheNextOnce) {
    Arrange("");
    Leave();
    Game().UseShovelBooster(true);
    Enter();
    Settle();
    const std::vector<BoosterUnderway> shovel = {{kBoosterShovel, true}};
    EXPECT_EQ(Game().boosters->Waiting(), shovel);
    EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway, shovel);
}

TEST_F(BoosterTest, APieceLiftedInTheCloseDelayLandsOnlyAfterIt) {
    for (const auto [held, tray] : {std::pair{0.3, "111"}, {1.1, "-11"}}) {
        Arrange(kBoard);
        Game().UseShovelBooster(true);
        Pick({0, 0});
        ASSERT_TRUE(RunUntil([&] { return screens->instructions.empty(); }));
        const Vec2 to = BoardPlay::DropPoint(0, {3, 5});
        PointerDown(BoardPlay::SlotPoint(0));
        PointerMove(to);
        RunSeconds(held);
        PointerUp(to);
        Settle();
        EXPECT_EQ(Tray(), tray);
    }
}

TEST_F(BoosterTest, AHalfPickedBoosterIsTakenUpAgainWithNoneOfItsPicks) {
    Arrange(kBoard);
    Game().UseSpoonBooster(true);
    Pick({0, 0});
    Leave();
    Enter();
    EXPECT_EQ(screens->instructions, "Spoon");
    Pick({1, 1});
    Pick({3, 1});
    EXPECT_FALSE(Game().IsBusy());
    Pick({0, 0});
    Settle();
    EXPECT_EQ(Board(), "1,0=BB---- 1,4=YY---- 2,2=UU----");
}

TEST_F(BoosterTest, AReviveInsideTheLastBoostersCloseDelayWorksAndIsPaidAtItsEnd) {
    Arrange(FullBoardBut({{3, 5}}), {"", "Y-----+Y-----", ""});
    Game().UsePipingBagBooster(true);
    Pick({0, 0});
    ASSERT_TRUE(RunUntil([&] { return screens->outOfSpace == 1; }));
    Game().UseOvenBooster(true, true);
    RunSeconds(2);
    Pick({2, 2});
    RunSeconds(2.2);
    const double coins = Coin::Value();
    Settle();
    EXPECT_EQ(MatchCount(), 1 + 5);
    EXPECT_EQ(coins - Coin::Value(), 750);
}

TEST_F(BoosterTest, TheFlourBagAndTheShuffleCanEndTheRun) {
    Arrange(FullBoardBut({{0, 0}, {3, 5}}), {"P-----", "Y-----+Y-----", ""});
    Game().UseFlourBagBooster(true);
    Tap(BoardPlay::SlotPoint(0));
    Settle();
    EXPECT_EQ(screens->outOfSpace, 1);

    SetLevel(2);
    Coin::SetValue(5000);
    do {
        Game().UseShuffleBooster();
        Settle();
    } while (Tray() == "-1-");
    EXPECT_EQ(screens->outOfSpace, 2);
}

TEST_F(BoosterTest, TheShuffleReplacesThePiecesForCoinsOrOpensTheStore) {
    Arrange(kBoard, {"UUUUU-", "", "UUUUU-"});
    const Json before = BoardPlay::DescribeTray();
    Coin::SetValue(199);
    for (int use = 0; use < 2; ++use) {
        Game().UseShuffleBooster();
        Settle();
    }
    EXPECT_EQ(Coin::Value(), 99);
    EXPECT_EQ(screens->stores, 1);
    EXPECT_EQ(Tray(), "1-1");
    const Json after = BoardPlay::DescribeTray();
    EXPECT_NE(after, before);
    CrashAndRestart();
    Enter();
    EXPECT_EQ(BoardPlay::DescribeTray(), after);
}

TEST_F(BoosterTest, ThePinwheelScoresWhatItFinishesAndPaintSortsWhatItChanges) {
    Arrange("0,0=BPP--- 0,2=PPB--- 0,5=PP---- 3,0=YYY--- 3,1=GMU---");
    Game().UsePaintBooster(ColorType::Yellow, true);
    Pick({3, 1});
    Settle();
    EXPECT_EQ(MatchCount(), 1);
    Game().UsePinwheelBooster(true);
    Settle();
    EXPECT_EQ(MatchCount(), 2);
    EXPECT_THAT(SavedBoard(), testing::MatchesRegex("0,2=-*B-*B-*"));
}

TEST_F(BoosterTest, ThePaintToolIsDippedInTheColourEachTime) {
    for (const auto [color, picture] :
         {std::pair{ColorType::Mint, "tools/paint_mint"}, {ColorType::Pink, "tools/paint_pink"}}) {
        Arrange("0,0=G-----");
        Game().UsePaintBooster(color, true);
        Pick({0, 0});
        EXPECT_EQ(FindInScene<PaintAnimColorBrush>()->spriteRenderer->sprite.Name(), picture);
        Settle();
    }
}

// With a single target a tool still shows its work: the golden shovel digs in below the dish and lifts it out above,
// and the sweeper sweeps the one piece once, where it lies.
TEST_F(BoosterTest, AToolWithALoneTargetWorksOnIt) {
    const auto flight = [this] {
        std::vector<Vec2> points;
        EXPECT_TRUE(RunUntil([&] {
            if (const BoosterTool* tool = FindInScene<BoosterTool>()) points.push_back(tool->GetNode().Position());
            return !Game().IsBoosterInProgress();
        }));
        return points;
    };
    const auto passes = [](const std::vector<Vec2>& points, Vec2 point) {
        return std::ranges::any_of(points, [&](Vec2 at) { return glm::distance(at, point) < 0.01f; });
    };

    Arrange("1,0=PP---- 2,3=GG----");
    const Vec2 dish = Game().Grid().GetCellCenter({1, 0});
    Game().UseGoldenShovelBooster(true);
    Pick({1, 0});
    const std::vector<Vec2> dig = flight();
    EXPECT_TRUE(passes(dig, dish - Vec2{0, 2}));
    EXPECT_TRUE(passes(dig, dish + Vec2{0, 2}));
    EXPECT_EQ(TimesHeard("GoldenShovel"), 1);
    EXPECT_EQ(Board(), "2,3=GG----");

    Arrange(kBoard, {"", "PP-B--", ""});
    Game().UsePaletteBooster(true);
    Tap(BoardPlay::SlotPoint(1));
    const std::vector<Vec2> sweep = flight();
    const Vec2 piece = Game().PlayerGrid().GetCellCenter({1, 0}) + Vec2{-0.5f, 0};
    const auto arrival = std::ranges::find_if(sweep, [&](Vec2 at) { return glm::distance(at, piece) < 0.01f; });
    ASSERT_NE(arrival, sweep.end());
    EXPECT_TRUE(std::all_of(arrival, sweep.end(), [&](Vec2 at) { return glm::distance(at, piece) < 0.01f; }));
    EXPECT_EQ(TimesHeard("Sweeper"), 1);
    EXPECT_EQ(Board(), kBoard);
    Settle();
    EXPECT_EQ(Tray(), "111");
    EXPECT_EQ(Score(), 0);
}

// An eraser whose colour the board has not, or has lost while it waited, waits for a dish of it, and leaves the board
// to play meanwhile.
TEST_F(BoosterTest, AnEraserWithNothingToEraseWaitsForItsColour) {
    Arrange("0,0=G-----");
    Game().UseEraserBooster(ColorType::Pink, true);
    Settle();
    EXPECT_EQ(screens->instructions, "");
    ExpectPlayable();
    BoardPlay::SetBoard(*BoardState::Parse("0,0=G----- 3,5=PP----"));
    Settle();
    EXPECT_THAT(Board(), testing::Not(testing::HasSubstr("PP")));
    EXPECT_EQ(UserBoardSaveData::Ins().boostersUnderway, std::vector<BoosterUnderway>{});
}

}  // namespace
}  // namespace pelora
