#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/rules/board_state.h"
#include "board/rules/random_below.h"

namespace pelora {

/// The three by three cells around the picked one, with or without dishes. The picked cell comes last.
std::vector<Cell> HammerCells(GridShape shape, Cell picked);

/// The dishes beside the picked cell, then its own.
std::vector<Cell> OvenDishes(const BoardState& board, Cell picked);

/// The dishes of the picked column, from the bottom.
std::vector<Cell> GoldenShovelDishes(const BoardState& board, Cell picked);

/// The dishes of the picked row from the left, then the rest of the picked column from the bottom.
std::vector<Cell> ScissorsDishes(const BoardState& board, Cell picked);

/// The dishes that hold a colour, in scan order.
std::vector<Cell> EraserDishes(const BoardState& board, ColorType color);

/// How many dishes the player picks for the spoon: three, or all if there are fewer.
int SpoonPickCount(const BoardState& board);

/// Where the brush puts down the dishes that it swept from `cells`: the same cells, in a random order.
std::vector<Cell> BrushDestinations(std::vector<Cell> cells, const RandomBelow& random);

/// The dish with every slice in another colour. None for a done or an empty dish, and for the colour `None`.
std::optional<DishSlots> Painted(const DishSlots& dish, ColorType color);

/// The colour of the whole donuts that the palette and the flour bag make of a tray piece's dishes: the one with most
/// slices, and on a tie the one met first. None when there is no slice.
std::optional<ColorType> MostCommonColor(std::span<const DishSlots> dishes);

/// The same for the piping bag and the oven, which leave a done or an empty dish alone.
std::optional<ColorType> AutoCompleteColor(const DishSlots& dish);

/// The dishes that the pinwheel sorts together: those of one column, from the top.
std::vector<Cell> PinwheelDishes(const BoardState& board, int column);

/// Pours a column's slices back into its dishes, colour by colour, each colour starting on a new dish. What finds no
/// room stays where it was. Returns the transfers made, in order; a slice may well land in the dish it came from.
/// None, with the board unchanged, when the column has too few empty slots to try.
std::optional<std::vector<SliceTransfer>> SortColumn(BoardState& board, int column);

/// Where the sorting pass after the pinwheel starts: the first dish that is neither empty nor full.
std::optional<Cell> FirstPartlyFilledDish(const BoardState& board);

}  // namespace pelora
