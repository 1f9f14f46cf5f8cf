/*
 * Checks the booster rules on boards written as text, where "0,2=P-----" puts a dish at x 0, y 2
 * and each of its six characters is one slot, '-' being empty. The first tests compare the cells a
 * booster reaches and the colours it picks, order and ties included. The pinwheel tests sort a
 * column in place, then replay the returned transfers on a copy, which must end up equal to the
 * sorted board.
 */
#include "board/rules/booster_rules.h"

#include <gtest/gtest.h>

#include "support/random_boards.h"

namespace pelora {
namespace {

using enum ColorType;
using Cells = std::vector<Cell>;

DishSlots Dish(std::string_view text) {
    return DishSlots::Parse(text).value();
}

// The order of the cells is part of each expectation. Oven and hammer end on the chosen cell,
// while the scissors take its row first and then its column without repeating it. The hammer works
// from the grid's shape alone, so it lists empty cells too, and a corner gives four cells instead
// of nine.
TEST(BoosterRulesTest, EachToolReachesItsOwnCellsInItsOwnOrder) {
    const BoardState board =
        BoardState::Parse("0,2=P----- 1,1=BP---- 1,2=G----- 1,3=G----- 1,5=M----P 2,3=Y----- 3,2=U-----").value();
    EXPECT_EQ(OvenDishes(board, {1, 2}), (Cells{{0, 2}, {1, 3}, {1, 1}, {1, 2}}));
    EXPECT_EQ(GoldenShovelDishes(board, {1, 2}), (Cells{{1, 1}, {1, 2}, {1, 3}, {1, 5}}));
    EXPECT_EQ(ScissorsDishes(board, {1, 2}), (Cells{{0, 2}, {1, 2}, {3, 2}, {1, 1}, {1, 3}, {1, 5}}));
    EXPECT_EQ(EraserDishes(board, Pink), (Cells{{0, 2}, {1, 1}, {1, 5}}));
    EXPECT_EQ(EraserDishes(board, None), Cells{});
    EXPECT_EQ(HammerCells(board.Shape(), {0, 0}), (Cells{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(HammerCells(board.Shape(), {1, 1}),
              (Cells{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}, {1, 1}}));
    EXPECT_EQ(SpoonPickCount(board), 3);
    EXPECT_EQ(SpoonPickCount(BoardState::Parse("0,0=P----- 3,5=B-----").value()), 2);
}

TEST(BoosterRulesTest, TheBrushUsesEachCellOnce) {
    const Cells cells = GridShape{}.Cells();
    const Cells destinations = BrushDestinations(cells, SeededRandom(5));
    // A shuffle may by chance leave the cells in their old order; the fixed seed keeps this check
    // repeatable.
    EXPECT_NE(destinations, cells);
    EXPECT_TRUE(std::ranges::is_permutation(destinations, cells));
}

TEST(BoosterRulesTest, PaintChangesOnlyTheSlicesOfADishInPlay) {
    EXPECT_EQ(Painted(Dish("P-P-B-"), Mint), Dish("M-M-M-"));
    EXPECT_FALSE(Painted(Dish("PPPPPP"), Mint));
    EXPECT_FALSE(Painted(Dish("------"), Mint));
    EXPECT_FALSE(Painted(Dish("P-----"), None));
}

TEST(BoosterRulesTest, CompletingChoosesTheCommonestColourThenTheFirstMet) {
    EXPECT_EQ(AutoCompleteColor(Dish("PBB---")), Brown);
    // Mint and pink have two slices each, and mint wins because slot 1 comes before slot 2.
    EXPECT_EQ(AutoCompleteColor(Dish("-MPPM-")), Mint);
    EXPECT_FALSE(AutoCompleteColor(Dish("PPPPPP")));
    EXPECT_FALSE(AutoCompleteColor(Dish("------")));
    EXPECT_EQ(MostCommonColor(std::array{Dish("PPB---"), Dish("BB----")}), Brown);
    EXPECT_EQ(MostCommonColor(std::array{Dish("PP----"), Dish("BB----")}), Pink);
}

TEST(PinwheelTest, PoursAColumnFromTheTopOneColourADish) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"0,1=BB---- 0,4=PPB--- 1,4=B-----", true, "0,1=BBB--- 0,4=PP---- 1,4=B-----"},
        // The third colour finds no dish of its own.
        {"0,0=G-B--- 0,5=PB----", true, "0,0=GBB--- 0,5=P-----"},
        // A colour that overflows its dish goes on in the next one.
        {"0,0=PP---- 0,1=PP---- 0,2=PPP---", true, "0,0=------ 0,1=P----- 0,2=PPPPPP"},
        {"0,0=PPPBBB 0,1=BBBPPP", false, "0,0=PPPBBB 0,1=BBBPPP"},
        // There would be room, but not in the slots that are empty beforehand.
        {"0,0=PBBBB- 0,1=BPPPP-", false, "0,0=PBBBB- 0,1=BPPPP-"},
        {"1,0=PB----", true, "1,0=PB----"},
    };
    for (const auto& [before, sorts, after] : cases) {
        BoardState board = BoardState::Parse(before).value();
        // No value means the sort was refused, and the board must then read as before. The last
        // case has no dish in column 0 and still counts as sorted.
        EXPECT_EQ(SortColumn(board, 0).has_value(), sorts) << before;
        EXPECT_EQ(board.ToString(), after) << before;
    }
}

TEST(PinwheelTest, ItsTransfersAccountForEverySlice) {
    const RandomBelow random = SeededRandom(6);
    for (int round = 0; round < 300; ++round) {
        BoardState board = RandomBoard(random);
        SCOPED_TRACE(board.ToString());
        BoardState shown = board;
        // A refused sort replays as no transfers, so the comparison below also fails if a refusal
        // changed the board.
        for (const SliceTransfer& slice : SortColumn(board, round % 4).value_or(std::vector<SliceTransfer>{})) {
            ASSERT_TRUE(Replay(shown, slice));
        }
        ASSERT_EQ(shown, board);
    }
}

TEST(PinwheelTest, ThePassAfterItStartsAtAPartlyFilledDish) {
    // Full and empty dishes are passed over. Column 0 is searched to its end before column 1, so
    // {0, 5} comes ahead of {1, 0}.
    EXPECT_EQ(FirstPartlyFilledDish(BoardState::Parse("0,0=PPPBBB 0,1=------ 0,5=G----- 1,0=G-----").value()),
              (Cell{0, 5}));
    EXPECT_FALSE(FirstPartlyFilledDish(BoardState::Parse("0,0=PPPBBB").value()));
}

}  // namespace
}  // namespace pelora
