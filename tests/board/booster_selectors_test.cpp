/*
 * Puts the same four questions to three boosters, all aimed at 0,0 of one small board and tray,
 * and expects a non-empty answer only to the question that fits each booster.
 */
#include "board/boosters/booster_selectors.h"

#include "board_fixture.h"

namespace pelora {
namespace {

using SelectorTest = BoardTest;

TEST_F(SelectorTest, ASelectorAnswersOnlyItsOwnQuestion) {
    Arrange("0,0=P----- 1,0=B----- 1,1=G-----");
    const auto counts = [](const BaseBooster& booster) {
        const MapGridObject& cell = *Game().Grid().GetGridTile({0, 0});
        return std::array{booster.GetBoosterAffectedGridDishes(cell).size(),
                          booster.GetBoosterAffectedPlayerDishes(*Game().PlayerGrid().GetGridTile({0, 0})).size(),
                          booster.GetBoosterAffectedGrids(cell).size(),
                          booster.GetBoosterAffectedCrossGrids(cell).second.size()};
    };
    EXPECT_THAT(counts(BoosterOven()), testing::ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(counts(BoosterPalette()), testing::ElementsAre(0, 3, 0, 0));
    // Four is more than the three dishes laid out, so the hammer's answer takes in a cell without
    // a dish.
    EXPECT_THAT(counts(BoosterHammer()), testing::ElementsAre(0, 0, 4, 0));
}

}  // namespace
}  // namespace pelora
