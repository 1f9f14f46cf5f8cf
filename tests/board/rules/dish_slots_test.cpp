/*
 * Checks how a dish places slices in its six slots, how it is stored and restored, and which board
 * texts are refused. Slots form a ring, so slot 5 is next to slot 0.
 */
#include "board/rules/dish_slots.h"

#include <gtest/gtest.h>

#include "board/rules/board_state.h"

namespace pelora {
namespace {

using enum ColorType;

// Each result is the lowest empty slot that touches the colour. In "PG----" slot 2 touches only
// green, so pink goes round the ring to slot 5.
TEST(DishSlotsTest, AnArrivingSliceJoinsItsColourOrTakesTheFirstGap) {
    const std::tuple<const char*, ColorType, std::optional<int>> cases[] = {
        {"P--B--", Brown, 2},
        {"P--B--", Pink, 1},
        {"P--B--", Mint, 1},
        {"-----P", Pink, 0},
        {"PG----", Pink, 5},
        {"------", Mint, 0},
        {"PPBBMM", Pink, std::nullopt},
    };
    for (const auto& [dish, color, slot] : cases) {
        EXPECT_EQ(DishSlots::Parse(dish)->GetEmptySlotNearColor(color), slot) << dish << " " << ColorName(color);
    }
}

// None is skipped before counting, so brown is the seventh slice and is dropped. The second pink
// joins the first from slot 5, and mint fills slots 2 to 4.
TEST(DishSlotsTest, ACustomListIsCutToSixSlices) {
    EXPECT_EQ(DishSlots::Of(std::array{Pink, Green, None, Pink, Mint, Mint, Mint, Brown}).ToString(), "PGMMMP");
}

TEST(DishSlotsTest, AStoredDishComesBackInTheSameSlots) {
    const SliceList stored = DishSlots::Parse("-UY-MG")->GetListAndIndex();
    EXPECT_EQ(stored.colors, (std::vector{Purple, Yellow, Mint, Green}));
    EXPECT_EQ(DishSlots::Restore(stored.colors, stored.slots).ToString(), "-UY-MG");
}

TEST(DishSlotsTest, RestoringSkipsDamagedEntries) {
    // Only pink in slot 2 and yellow in slot 5 survive. Slots -1 and 6 are out of range, 9 is no
    // colour, mint finds slot 2 taken, and purple has no slot entry.
    const std::array colors{Pink, Brown, Green, static_cast<ColorType>(9), Mint, Yellow, Purple};
    EXPECT_EQ(DishSlots::Restore(colors, std::array{2, -1, 6, 0, 2, 5}).ToString(), "--P--Y");
}

TEST(BoardStateTest, RefusesIllFormedText) {
    for (const char* text : {"1,2=PP---", "1,2=PP---X", "4,0=P-----", "1;2=P-----", "1,2", "0,0=P----- 0,0=B-----"}) {
        EXPECT_FALSE(BoardState::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace pelora
