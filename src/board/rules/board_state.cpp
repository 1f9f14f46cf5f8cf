/*
 * Holds a board as plain values, one optional dish per cell, so that rules can work without scene
 * objects. Text can be parsed into a board and written back, entry by entry. Access by cell goes
 * through `IndexOf`, which sets the storage order and rejects cells off the board.
 */
#include "board/rules/board_state.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace pelora {

BoardState::BoardState(GridShape shape) : shape_(shape), dishes_(shape.Cells().size()) {}

// Entries are separated by white space, and one bad entry rejects the whole text. Empty text gives
// an empty board.
std::optional<BoardState> BoardState::Parse(std::string_view text, GridShape shape) {
    BoardState board(shape);
    std::istringstream entries{std::string(text)};
    for (std::string entry; entries >> entry;) {
        Cell cell;
        char comma = 0;
        char equals = 0;
        std::string slots;
        // Reading stops at the first part that does not fit and leaves the separators after it at
        // 0, which the check below catches.
        std::istringstream(entry) >> cell.x >> comma >> cell.y >> equals >> slots;
        const std::optional<DishSlots> dish = DishSlots::Parse(slots);
        // `IsFree` also turns down a second entry for the same cell.
        if (comma != ',' || equals != '=' || !dish || !board.IsFree(cell)) return std::nullopt;
        board.Place(cell, *dish);
    }
    return board;
}

std::string BoardState::ToString() const {
    std::string text;
    for (const Cell cell : DishCells()) {
        text += fmt::format("{}{},{}={}", text.empty() ? "" : " ", cell.x, cell.y, At(cell).ToString());
    }
    return text;
}

bool BoardState::IsFull() const {
    return std::ranges::all_of(dishes_, [](const auto& dish) { return dish.has_value(); });
}

// Works on its own copy of the list and keeps the order.
std::vector<Cell> BoardState::WithDish(std::vector<Cell> cells) const {
    std::erase_if(cells, [&](Cell cell) { return !HasDish(cell); });
    return cells;
}

std::vector<ColorType> BoardState::ColorsOn(const std::vector<Cell>& cells) const {
    std::vector<DishSlots> dishes;
    for (const Cell cell : WithDish(cells)) dishes.push_back(At(cell));
    std::vector<ColorType> colors;
    for (const ColorCount& entry : CountColors(dishes)) colors.push_back(entry.color);
    return colors;
}

// Both cells must hold a dish, as `value()` throws on an empty one.
SliceTransfer BoardState::MoveSlice(Cell from, int slot, Cell to) {
    const ColorType color = dishes_[IndexOf(from)].value().Take(slot);
    return {color, from, slot, to, dishes_[IndexOf(to)].value().Add(color)};
}

std::size_t BoardState::IndexOf(Cell cell) const {
    if (!shape_.Contains(cell)) throw std::out_of_range(fmt::format("Cell {},{} is off the board", cell.x, cell.y));
    // Cells are stored column by column: with a height of 5, cell 2,3 has index 2 * 5 + 3 = 13.
    return cell.x * shape_.height + cell.y;
}

}  // namespace pelora
