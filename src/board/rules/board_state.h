#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/cell.h"
#include "board/rules/dish_slots.h"

namespace pelora {

/// One slice's change of place. The two slots tell the view how to turn the dishes towards each other.
struct SliceTransfer {
    ColorType color;
    Cell from;
    int fromSlot;
    Cell to;
    int toSlot;

    bool operator==(const SliceTransfer&) const = default;
};

/// The board as a value: for each cell, the slots of its dish or nothing.
/// The game takes such a snapshot of its dishes whenever it has a question for the rules.
class BoardState {
public:
    explicit BoardState(GridShape shape = {});

    /// Reads the text form, in any order: "0,2=PP-B-- 1,2=G-----". None when an entry is ill-formed or off the board.
    static std::optional<BoardState> Parse(std::string_view text, GridShape shape = {});
    /// The text form, in scan order.
    std::string ToString() const;

    bool operator==(const BoardState&) const = default;

    GridShape Shape() const { return shape_; }

    /// A cell outside the board neither has a dish nor is free.
    bool HasDish(Cell cell) const { return shape_.Contains(cell) && dishes_[IndexOf(cell)]; }
    bool IsFree(Cell cell) const { return shape_.Contains(cell) && !dishes_[IndexOf(cell)]; }
    bool IsFull() const;

    /// Throws when the cell has no dish.
    const DishSlots& At(Cell cell) const { return dishes_[IndexOf(cell)].value(); }
    void Place(Cell cell, const DishSlots& dish) { dishes_[IndexOf(cell)] = dish; }
    void Remove(Cell cell) { dishes_[IndexOf(cell)].reset(); }

    /// The cells that have a dish, in scan order.
    std::vector<Cell> DishCells() const { return WithDish(shape_.Cells()); }
    /// Those of the given cells that have a dish, in the given order.
    std::vector<Cell> WithDish(std::vector<Cell> cells) const;
    /// The distinct colours of the dishes on the given cells, in order of first appearance.
    std::vector<ColorType> ColorsOn(const std::vector<Cell>& cells) const;
    std::vector<ColorType> ColorsOnBoard() const { return ColorsOn(DishCells()); }

    /// Takes a slice out of its slot, then lets the dish at `to`, which may be the same one, choose a slot for it.
    SliceTransfer MoveSlice(Cell from, int slot, Cell to);

private:
    std::size_t IndexOf(Cell cell) const;

    GridShape shape_;
    std::vector<std::optional<DishSlots>> dishes_;
};

}  // namespace pelora
