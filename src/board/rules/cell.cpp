/*
 * Lists the cells of a grid in fixed orders that callers rely on to break ties. Row and Column
 * thin out the scan order of Cells, so an index off the grid gives an empty list, while the
 * neighbour lists are spelled out and then cut to the grid by Inside.
 */
#include "board/rules/cell.h"

namespace pelora {
namespace {

std::vector<Cell> Inside(GridShape shape, std::vector<Cell> cells) {
    std::erase_if(cells, [&](Cell cell) { return !shape.Contains(cell); });
    return cells;
}

}  // namespace

std::vector<Cell> GridShape::Cells() const {
    std::vector<Cell> cells;
    // With x in the outer loop the list is sorted by Cell's own comparison.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) cells.push_back({x, y});
    }
    return cells;
}

std::vector<Cell> GridShape::Row(int y) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return cell.y != y; });
    return cells;
}

std::vector<Cell> GridShape::Column(int x) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return cell.x != x; });
    return cells;
}

std::vector<Cell> GridShape::Neighbors4(Cell cell) const {
    const auto [x, y] = cell;
    // For (0, 0) only the right (1, 0) and the upper (0, 1) remain, in that order.
    return Inside(*this, {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}});
}

std::vector<Cell> GridShape::Neighbors8(Cell cell) const {
    const auto [x, y] = cell;
    return Inside(*this, {{x - 1, y},
                          {x - 1, y - 1},
                          {x - 1, y + 1},
                          {x + 1, y},
                          {x + 1, y - 1},
                          {x + 1, y + 1},
                          {x, y - 1},
                          {x, y + 1}});
}

}  // namespace pelora
