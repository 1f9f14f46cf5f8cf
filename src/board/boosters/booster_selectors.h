#pragma once

#include <utility>

#include "board/grid/map.h"
#include "board/rules/booster_rules.h"

// What each booster affects, given the cell that the player has picked. A selector changes nothing.
namespace pelora {

/// Every dish, in scan order.
struct BoosterBrush {
    static Dishes GetBoosterAffectedGridDishes(const MapGrid& grid) { return DishesOn(grid.Tiles()); }
};

/// The column's dishes, from the bottom.
struct BoosterGoldenShovel {
    static Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) {
        return DishesOn(cell.grid.Tiles(GoldenShovelDishes(Snapshot(cell.grid), cell.Place())));
    }
};

/// The dishes beside the cell, then its own.
struct BoosterOven {
    static Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) {
        return DishesOn(cell.grid.Tiles(OvenDishes(Snapshot(cell.grid), cell.Place())));
    }
};

/// The cell's own dish.
struct BoosterShovel {
    static Dishes GetBoosterAffectedGridDishes(MapGridObject& cell) { return DishesOn({&cell}); }
};
using BoosterPipingBag = BoosterShovel;

/// The pieces of the tray's row.
struct BoosterPalette {
    static Pieces GetBoosterAffectedPlayerDishes(const MapGridObject& cell) {
        return PiecesOn(cell.grid.GetFullCrossNeighbors(cell.Place()).first);
    }
};

/// The cells all round, then the cell itself.
struct BoosterHammer {
    static MapCells GetBoosterAffectedGrids(const MapGridObject& cell) {
        return cell.grid.Tiles(HammerCells(cell.grid.Shape(), cell.Place()));
    }
};

/// The whole row and the whole column, and the dishes on them.
struct BoosterScissors {
    static std::pair<MapCells, MapCells> GetBoosterAffectedCrossGrids(const MapGridObject& cell) {
        return cell.grid.GetFullCrossNeighbors(cell.Place());
    }
    static Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) {
        return DishesOn(cell.grid.Tiles(ScissorsDishes(Snapshot(cell.grid), cell.Place())));
    }
};

/// The dishes that hold a colour, in scan order.
inline Dishes FindListOfPotsContainingColor(const MapGrid& grid, ColorType color) {
    return DishesOn(grid.Tiles(EraserDishes(Snapshot(grid), color)));
}

}  // namespace pelora
