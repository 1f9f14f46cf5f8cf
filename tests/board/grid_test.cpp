/*
 * Checks the lookups and replacements of the grid template with a bare tile whose number spells
 * its cell, so that one integer tells which cell came back.
 */
#include "board/grid/grid.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

struct Tile {
    Tile(Grid<Tile>&, int x, int y) : number(10 * x + y) {}
    int number;
};

std::vector<int> Numbers(const std::vector<Tile*>& tiles) {
    std::vector<int> numbers;
    for (const Tile* tile : tiles) numbers.push_back(tile->number);
    return numbers;
}

using GridTest = WorldTest;

TEST_F(GridTest, AGapBelongsToTheCellOnItsLeftAndNothingLiesOutside) {
    // The gap widens columns only: x is 100 + 3 * (10 + 2) = 136, but y is 5 * 10 = 50. Column 0
    // thus reaches from 100 to 112, and x = 111 is still in it.
    const Grid<Tile> grid({4, 6}, 10, 2, {100, 0});
    EXPECT_EQ(grid.GetWorldPosition({3, 5}), Vec2(136, 50));
    EXPECT_EQ(grid.GetGridTile(Vec2{111, 59.9f})->number, 5);
    EXPECT_EQ(grid.GetGridTile(Vec2{99.9f, 0}), nullptr);
    EXPECT_THAT(Numbers(grid.GetNeighbors4({3, 5})), ElementsAre(25, 34));
    EXPECT_THAT(Numbers(grid.GetNeighbors8({0, 0})), ElementsAre(10, 11, 1));
}

TEST_F(GridTest, ReplacingACellIsReportedUnlessItIsOutside) {
    Grid<Tile> grid({4, 6}, 10, 0, {});
    std::vector<Cell> changed;
    grid.OnGridValueChanged.Add(*this, [&](Cell cell) { changed.push_back(cell); });
    grid.SetGridTile(Vec2{15, 25}, std::make_unique<Tile>(grid, 9, 9));
    // Columns end at 3, so this tile is refused and no change is reported.
    grid.SetGridTile({4, 0}, std::make_unique<Tile>(grid, 9, 9));
    EXPECT_THAT(changed, ElementsAre(Cell{1, 2}));
    EXPECT_EQ(grid.GetGridTile({1, 2})->number, 99);
}

}  // namespace
}  // namespace pelora
