/*
 * Checks the arithmetic of points, pie progress and map completion, and then the odds of a card
 * drop over many seeded draws. The sums are tested on both sides of their thresholds and at the
 * limits of int.
 */
#include "board/rules/scoring.h"

#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "support/random_boards.h"

namespace pelora {
namespace {

// The second and third arguments count from one: 10 + (3 - 1) + (2 - 1) = 13. Doubling comes last:
// (10 + 2 + 3) * 2 = 30.
TEST(ScoringTest, CollectionAndComboAddToADishBeforeDoubling) {
    EXPECT_EQ(DishPoints(10, 1, 1, false), 10);
    EXPECT_EQ(DishPoints(10, 3, 2, false), 13);
    EXPECT_EQ(DishPoints(10, 3, 4, true), 30);
}

TEST(ScoringTest, PointsHoldAtTheLargestIntRatherThanWrapRound) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(DishPoints(10, 1, kMax - 47, true), kMax);
    EXPECT_EQ(DishPoints(10, 1, kMax, false), kMax);
    EXPECT_EQ(SaturatedSum(15, DishPoints(10, 1, kMax - 47, true)), kMax);
    EXPECT_EQ(SaturatedSum(kMax, 1), kMax);
    EXPECT_EQ(SaturatedSum(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST(ScoringTest, ProgressTurnsAtItsThresholds) {
    EXPECT_EQ(PiePoints(1), 0);
    EXPECT_EQ(PiePoints(2), 100);
    EXPECT_EQ(CarriedOver(130, 100), 30);
    // Below the threshold nothing is carried over, so the result is 0 and not 40.
    EXPECT_EQ(CarriedOver(40, 100), 0);
    // Whole multiples count, so 3300 of 1600 gives 2. A maximum of zero and a negative pie both
    // give 0.
    for (const auto& [pie, maxPie, pieUps] : {std::tuple{1599, 1600, 0},
                                              {1600, 1600, 1},
                                              {3300, 1600, 2},
                                              {2400, 100, 24},
                                              {48'000'000, 1600, 30'000},
                                              {500, 0, 0},
                                              {-5, 1600, 0}}) {
        EXPECT_EQ(PieUps(pie, maxPie), pieUps) << pie << " of " << maxPie;
    }
    EXPECT_FALSE(CompletesMap(8, 10));
    EXPECT_TRUE(CompletesMap(9, 10));
}

TEST(ScoringTest, OneDishInTwentyDropsACardOfAColourOnTheBoard) {
    const RandomBelow random = SeededRandom(4);
    const BoardState board = BoardState::Parse("0,0=GGGGM- 3,5=G-----").value();
    std::map<ColorType, int> cards;
    for (int i = 0; i < 8000; ++i) {
        if (const auto card = DrawCard(board, random)) ++cards[*card];
    }
    // The size is checked before the lookups below, since operator[] would add a missing colour.
    // About 400 of 8000 draws give a card, split evenly although green has five slices in the
    // first dish and mint one.
    EXPECT_EQ(cards.size(), 2u);
    EXPECT_NEAR(cards[ColorType::Green], 200, 40);
    EXPECT_NEAR(cards[ColorType::Mint], 200, 40);
    EXPECT_FALSE(DrawCard(BoardState(), [](int) { return 0; }));
}

}  // namespace
}  // namespace pelora
