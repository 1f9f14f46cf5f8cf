#pragma once

#include <utility>

#include "board/grid/map.h"
#include "board/rules/booster_rules.h"

namespace pelora {

/// Says what a booster affects, given the cell that the player has picked and, through it, its grid. A selector
/// changes nothing, and gives nothing for a question that is not its own.
class BaseBooster {
public:
    virtual ~BaseBooster() = default;

    virtual Dishes GetBoosterAffectedGridDishes(const MapGridObject&) const { return {}; }
    virtual Pieces GetBoosterAffectedPlayerDishes(const MapGridObject&) const { return {}; }
    virtual MapCells GetBoosterAffectedGrids(const MapGridObject&) const { return {}; }
    virtual std::pair<MapCells, MapCells> GetBoosterAffectedCrossGrids(const MapGridObject&) const { return {}; }
};

/// Every dish in scan order, whatever the cell.
struct BoosterBrush : BaseBooster {
    Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) const override {
        return DishesOn(cell.grid.Tiles());
    }
};

/// The column's dishes, from the bottom.
struct BoosterGoldenShovel : BaseBooster {
    Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) const override {
        return DishesOn(cell.grid.Tiles(GoldenShovelDishes(Snapshot(cell.grid), cell.Place())));
    }
};

/// The dishes beside the cell, then its own.
struct BoosterOven : BaseBooster {
    Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) const override {
        return DishesOn(cell.grid.Tiles(OvenDishes(Snapshot(cell.grid), cell.Place())));
    }
};

/// The cell's own dish.
struct BoosterShovel : BaseBooster {
    Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) const override {
        return DishesOn(cell.grid.Tiles({cell.Place()}));
    }
};
struct BoosterPipingBag : BoosterShovel {};

/// The pieces of the tray's row.
struct BoosterPalette : BaseBooster {
    Pieces GetBoosterAffectedPlayerDishes(const MapGridObject& cell) const override {
        return PiecesOn(cell.grid.GetFullCrossNeighbors(cell.Place()).first);
    }
};

/// The cells all round, then the cell itself.
struct BoosterHammer : BaseBooster {
    MapCells GetBoosterAffectedGrids(const MapGridObject& cell) const override {
        return cell.grid.Tiles(HammerCells(cell.grid.Shape(), cell.Place()));
    }
};

/// The whole row and the whole column, and the dishes on them.
struct BoosterScissors : BaseBooster {
    std::pair<MapCells, MapCells> GetBoosterAffectedCrossGrids(const MapGridObject& cell) const override {
        return cell.grid.GetFullCrossNeighbors(cell.Place());
    }
    Dishes GetBoosterAffectedGridDishes(const MapGridObject& cell) const override {
        return DishesOn(cell.grid.Tiles(ScissorsDishes(Snapshot(cell.grid), cell.Place())));
    }
};

}  // namespace pelora
