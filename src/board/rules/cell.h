#pragma once

#include <compare>
#include <vector>

namespace pelora {

/// A place on the board or in the tray. (0, 0) is at the bottom left, and y grows upwards.
struct Cell {
    int x = 0;
    int y = 0;

    /// Cells compare in scan order.
    auto operator<=>(const Cell&) const = default;
};

/// The size of a grid, and the orders in which its cells are visited. The rules break their ties by these orders.
/// No list includes a cell outside the grid.
struct GridShape {
    int width = 4;
    int height = 6;

    bool operator==(const GridShape&) const = default;

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

    /// Scan order: column by column from the left, each from the bottom.
    std::vector<Cell> Cells() const;
    /// From the left.
    std::vector<Cell> Row(int y) const;
    /// From the bottom.
    std::vector<Cell> Column(int x) const;
    /// Left, right, above, below.
    std::vector<Cell> Neighbors4(Cell cell) const;
    /// The three to the left (level, lower, upper), the three to the right likewise, then below and above.
    std::vector<Cell> Neighbors8(Cell cell) const;
};

}  // namespace pelora
