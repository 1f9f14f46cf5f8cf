#pragma once

#include <string>
#include <vector>

#include "board/grid/grid.h"
#include "board/input/custom_drag_handler.h"
#include "board/rules/board_state.h"
#include "engine/core/component.h"

namespace pelora {

class MapGridObject;
class PlacedDishController;
class PlayerPlacedDishController;

/// The board, or the tray.
using MapGrid = Grid<MapGridObject>;

/// What a tray cell knows of the level-up gift box, whose behaviour is the screens' subclass.
class TrayGift : public Component, public ICustomDragHandler {
public:
    MapGridObject* mapGridObject = nullptr;

    /// Its popup is up, or on its way: that gives what it holds, and takes it out of the tray.
    virtual bool Opened() const { return false; }
};

enum class MapGridType { Empty, Occupied };

/// One cell and what stands on it: a dish on the board, a piece or a gift box in the tray. The occupant is told of its
/// cell, but neither owns the other.
class MapGridObject {
public:
    MapGridObject(MapGrid& grid, int x, int y) : grid(grid), x(x), y(y) {}

    MapGrid& grid;
    const int x;
    const int y;

    Cell Place() const { return {x, y}; }
    Vec2 Center() const { return grid.GetCellCenter(Place()); }

    PlacedDishController* GetPlacedDishController() const { return placedDish_.Get(); }
    PlayerPlacedDishController* GetPlayerDishController() const { return playerPlaceDish_.Get(); }
    TrayGift* GetLevelUpGiftbox() const { return levelUpGiftbox_.Get(); }
    MapGridType GetMapGridType() const;
    bool IsFree() const { return GetMapGridType() == MapGridType::Empty; }
    /// No dish stands on it. Pieces and gifts do not count.
    bool CanPlace() const { return !placedDish_; }

    void SetPlacedDish(PlacedDishController& dish);
    void SetPlayerPlacedDishController(PlayerPlacedDishController& piece);
    void SetLevelUpGrid(TrayGift& giftbox);
    void ClearPlacedObject();

    std::string ToString() const;

private:
    Handle<PlacedDishController> placedDish_;
    Handle<PlayerPlacedDishController> playerPlaceDish_;
    Handle<TrayGift> levelUpGiftbox_;
};

/// Builds a grid of empty cells, and owns it.
class Map {
public:
    Map(GridShape shape, float cellSize, float spacing, Vec2 originPosition)
        : CellSize(cellSize), Spacing(spacing), grid_(shape, cellSize, spacing, originPosition) {}

    const float CellSize;
    const float Spacing;

    MapGrid& GetGrid() { return grid_; }

private:
    MapGrid grid_;
};

using MapCells = std::vector<MapGridObject*>;
using Dishes = std::vector<Handle<PlacedDishController>>;
using Pieces = std::vector<Handle<PlayerPlacedDishController>>;

/// The occupants of those cells that have one, in the cells' order.
Dishes DishesOn(const MapCells& cells);
Pieces PiecesOn(const MapCells& cells);

/// The grid's dishes as the rules see them.
BoardState Snapshot(const MapGrid& grid);

}  // namespace pelora
