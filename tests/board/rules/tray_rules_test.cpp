/*
 * Checks where a tray piece may be dropped, when a run is out of space, and what the dealing rules
 * put into the tray. Placement is tested on boards that are full except for a few named cells.
 * Dealing is tested with seeded draws collected into sets, with one scripted sequence of draws,
 * and with the list of unlocked colours as it grows.
 */
#include <set>

#include <gtest/gtest.h>

#include "board/rules/dealing.h"
#include "board/rules/placement.h"
#include "support/random_boards.h"

namespace pelora {
namespace {

using enum ColorType;
using enum PlayerDishType;

// One pink slice is enough to make a cell count as taken. The whole grid is filled first and the
// named cells are emptied afterwards.
BoardState FullBut(const std::vector<Cell>& freeCells) {
    BoardState board;
    for (const Cell cell : board.Shape().Cells()) board.Place(cell, DishSlots::Of(std::array{Pink}));
    for (const Cell cell : freeCells) board.Remove(cell);
    return board;
}

// A horizontal piece also covers the cell at x + 1, and a vertical one the cell at y - 1. So the
// vertical at {3, 1} takes {3, 1} and {3, 0}, while at {3, 0} it would leave the grid.
TEST(PlacementTest, APieceNeedsFreeNeighbouringCells) {
    const BoardState board = FullBut({{2, 0}, {3, 0}, {3, 1}});
    EXPECT_TRUE(CanDrop(board, PieceCells(Single, {2, 0})));
    EXPECT_TRUE(CanDrop(board, PieceCells(Horizontal, {2, 0})));
    EXPECT_TRUE(CanDrop(board, PieceCells(Vertical, {3, 1})));
    EXPECT_FALSE(CanDrop(board, PieceCells(Single, {0, 0})));
    EXPECT_FALSE(CanDrop(board, PieceCells(Horizontal, {3, 0})));
    EXPECT_FALSE(CanDrop(board, PieceCells(Vertical, {3, 0})));
    // Both cells are free here, but they only touch at a corner. The next line names one free cell
    // twice, which is not room for two dishes.
    EXPECT_FALSE(CanDrop(board, std::array{Cell{2, 0}, Cell{3, 1}}));
    EXPECT_FALSE(CanDrop(board, std::array{Cell{2, 0}, Cell{2, 0}}));
}

// One piece that fits is enough to go on. An empty tray ends the run only on a full board, as the
// last two cases show.
TEST(PlacementTest, TheRunEndsOnAFullBoardOrWhenNoPieceInTheTrayFits) {
    const BoardState sideBySide = FullBut({{2, 5}, {3, 5}});
    const BoardState stacked = FullBut({{0, 0}, {0, 1}});
    const BoardState lone = FullBut({{2, 5}});
    const struct {
        const char* name;
        // A reference may hold a temporary here: brace initialisation of the array keeps the
        // boards made by FullBut({}) alive as long as the array itself.
        const BoardState& board;
        std::vector<PlayerDishType> tray;
        bool over;
    } cases[] = {
        {"a full board with an empty tray", FullBut({}), {}, true},
        {"a full board with a single", FullBut({}), {Single}, true},
        {"a lone vertical beside a free pair", sideBySide, {Vertical}, true},
        {"a lone horizontal over a free pair", stacked, {Horizontal}, true},
        {"two pairs on one free cell", lone, {Horizontal, Vertical}, true},
        {"two verticals beside a free pair", sideBySide, {Vertical, Vertical}, true},
        {"three pairs on one free cell", lone, {Vertical, Horizontal, Vertical}, true},
        {"a horizontal on its pair", sideBySide, {Horizontal}, false},
        {"a vertical on its pair", stacked, {Vertical}, false},
        {"a vertical and a single", sideBySide, {Vertical, Single}, false},
        {"a pair and a single on one free cell", lone, {Horizontal, Single}, false},
        {"one of two pairs fits", sideBySide, {Vertical, Horizontal}, false},
        {"an empty tray on a free pair", sideBySide, {}, false},
        {"an empty tray on one free cell", lone, {}, false},
    };
    for (const auto& [name, board, tray, over] : cases) EXPECT_EQ(IsOutOfSpace(board, tray), over) << name;
}

TEST(DealingTest, PairsComeOnlyInTheMiddleSlotFromLevelTwo) {
    const RandomBelow random = SeededRandom(2);
    const auto shapes = [&](int level, int slot) {
        std::set<PlayerDishType> seen;
        // Fifty draws are collected in a set, so the comparison shows that each allowed shape
        // turned up and no other did.
        for (int i = 0; i < 50; ++i) seen.insert(RandomPieceType(level, slot, random));
        return seen;
    };
    EXPECT_EQ(shapes(1, 1), std::set{Single});
    EXPECT_EQ(shapes(2, 0), std::set{Single});
    EXPECT_EQ(shapes(2, 2), std::set{Single});
    EXPECT_EQ(shapes(2, 1), (std::set{Single, Horizontal, Vertical}));
}

TEST(DealingTest, DealsTheDrawnColoursInTurnInValueOrder) {
    // Three slices; the first shuffle keeps green in front and the second brings pink there.
    const RandomBelow scripted = [draws = std::array{2, 0, 1}, next = 0](int) mutable { return draws.at(next++); };
    std::array unlocked{Green, Pink};
    // Pink, green and pink are dealt in turn: slot 0, slot 1, and then slot 5, which touches the
    // first pink round the ring.
    EXPECT_EQ(RandomDish(3, unlocked, scripted).ToString(), "PG---P");
}

TEST(DealingTest, DishesGrowAtLevelFive) {
    const RandomBelow random = SeededRandom(3);
    auto unlocked = kSliceColors;
    // Level 4 deals up to three slices in two colours, level 5 up to four slices in three.
    for (const auto& [level, mostSlices, mostColors] : {std::tuple{4, 3u, 2u}, std::tuple{5, 4u, 3u}}) {
        std::set<std::size_t> slices;
        std::set<std::size_t> colors;
        for (int i = 0; i < 200; ++i) {
            const DishSlots dish = RandomDish(level, unlocked, random);
            slices.insert(dish.Colors().size());
            colors.insert(dish.DistinctColors().size());
        }
        // A set is sorted, so begin() is the smallest count and rbegin() the largest. A smallest
        // count of 1 means that no empty dish was dealt.
        EXPECT_EQ(*slices.begin(), 1u);
        EXPECT_EQ(*slices.rbegin(), mostSlices);
        EXPECT_EQ(*colors.begin(), 1u);
        EXPECT_EQ(*colors.rbegin(), mostColors);
    }
}

TEST(DealingTest, ColoursUnlockOnceAtAHundredPointsAndAtLevelTwo) {
    std::vector unlocked = EarnedColors(1, 99, {});
    // EarnedColors returns a new list and leaves its argument alone; otherwise the unlock at 100
    // points further down would find nothing to add.
    EXPECT_EQ(EarnedColors(1, 100, unlocked), (std::vector{Yellow, Brown, Green, Mint, Pink}));
    EXPECT_EQ(EarnedColors(2, 0, unlocked).size(), 6u);

    // These calls change the list itself and return whether it grew, so reaching a threshold again
    // gives false.
    EXPECT_FALSE(UnlockColorsForScore(unlocked, 1, 99));
    EXPECT_TRUE(UnlockColorsForScore(unlocked, 1, 100));
    EXPECT_FALSE(UnlockColorsForScore(unlocked, 1, 110));
    EXPECT_FALSE(UnlockColorsForLevel(unlocked, 1));
    EXPECT_TRUE(UnlockColorsForLevel(unlocked, 2));
    EXPECT_FALSE(UnlockColorsForLevel(unlocked, 3));
    EXPECT_EQ(unlocked, (std::vector{Yellow, Brown, Green, Pink, Mint, Purple}));
}

}  // namespace
}  // namespace pelora
