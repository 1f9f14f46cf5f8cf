#include "support/game_test.h"

namespace pelora {
namespace {

constexpr double kCutStep = 0.1;
constexpr double kLastCut = 3;

/// Cuts the game short at each moment after a grant in the middle of a turn, by a kill or a quit, in each profile.
class CutTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.launch.profile = GetParam();
        Boot();
        Drive("set stat TutorialComplete 1");
    }

    /// A turn whose donut pays 5 coins, and a coin pack bought 0.3 s into it from the store over the board.
    void BuyInATurn() {
        Drive("start");
        // No level is ever reached, so that each turn is the same.
        Drive("set stat Score 0");
        Drive("set board 0,0=PPP---");
        Drive("set tray 0 single PPP---");
        Drive("drop 0 1 0");
        Drive("tap addCoinBtn");
        Drive("wait 0.3");
        Drive("tap buyCoins1Btn");
        Drive("tap closeBtn");
    }

    static bool BeforeTheDrop(const Json& state) {
        return state.At("stored").At("board") == Json::Parse(R"({"0,0": "PPP---"})");
    }
};

// The pack is never lost, and the turn's coins come only with the board that holds them.
TEST_P(CutTest, AGrantInATurnIsKeptAtEveryCutAndTheTurnsPayOnlyWithItsBoard) {
    int turnsKept = 0, turnsLost = 0;
    for (const bool kill : {true, false}) {
        for (double cut = 0; cut <= kLastCut + kCutStep / 2; cut += kCutStep) {
            const Json before = State();
            BuyInATurn();
            Drive(fmt::format("wait {}", cut));
            if (!kill) world->Quit();
            Boot();
            const Json after = State();
            const bool turnKept = !BeforeTheDrop(after);
            ++(turnKept ? turnsKept : turnsLost);
            const int matches =
                after.At("stats").At("MatchCount").AsInt() - before.At("stats").At("MatchCount").AsInt();
            const std::string moment = fmt::format("{} {:.1f} s after the pack", kill ? "killed" : "quit", cut);
            EXPECT_EQ(after.At("coins").AsInt(), before.At("coins").AsInt() + 1000 + (turnKept ? 5 : 0)) << moment;
            EXPECT_EQ(matches, turnKept ? 1 : 0) << moment;
        }
    }
    EXPECT_GT(turnsKept, 0) << "some cuts come after the turn is stored";
    EXPECT_GT(turnsLost, 0) << "and some before";
}

INSTANTIATE_TEST_SUITE_P(Profiles, CutTest, testing::Values("offline", "connected"));

}  // namespace
}  // namespace pelora
