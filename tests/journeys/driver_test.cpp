#include "support/game_test.h"

namespace pelora {
namespace {

using DriverTest = GameTest;

// What watches for a stuck player counts the moves, so a refused drop must not pass for one.
TEST_F(DriverTest, PlayCountsOnlyTheDropsThatTheBoardTakes) {
    Boot();
    Drive("start");
    Drive("set board 0,0=PP----");
    Drive("booster Hammer");
    Drive("settle");
    Drive("tap closeBtn");
    Drive("settle");
    EXPECT_EQ(Drive("play 1").At("moves").AsInt(), 0);
    Drive("start");
    EXPECT_EQ(Drive("play 1").At("moves").AsInt(), 1);
}

}  // namespace
}  // namespace pelora
