/*
 * Keeps the link between a grid cell and its occupant, and reads occupants back out of lists of
 * cells. The setters and `ClearPlacedObject` change the cell first and raise the grid's change
 * event last, so listeners read the new state. `Snapshot` carries the dishes over into a
 * `BoardState` for the rules.
 */
#include "board/grid/map.h"

#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"

namespace pelora {

MapGridType MapGridObject::GetMapGridType() const {
    return placedDish_ || playerPlaceDish_ || levelUpGiftbox_ ? MapGridType::Occupied : MapGridType::Empty;
}

// Fills only the dish handle and leaves the other two as they are, so another kind of occupant has
// to be cleared first.
void MapGridObject::SetPlacedDish(PlacedDishController& dish) {
    placedDish_ = dish;
    dish.mapGridObject = this;
    grid.TriggerGridTileChanged(Place());
}

void MapGridObject::SetPlayerPlacedDishController(PlayerPlacedDishController& piece) {
    playerPlaceDish_ = piece;
    piece.playerMapGridObject = this;
    grid.TriggerGridTileChanged(Place());
}

void MapGridObject::SetLevelUpGrid(TrayGift& giftbox) {
    levelUpGiftbox_ = giftbox;
    giftbox.mapGridObject = this;
    grid.TriggerGridTileChanged(Place());
}

// Cuts only the cell's side of the link: the former occupant's own pointer still leads here.
void MapGridObject::ClearPlacedObject() {
    placedDish_ = nullptr;
    playerPlaceDish_ = nullptr;
    levelUpGiftbox_ = nullptr;
    grid.TriggerGridTileChanged(Place());
}

std::string MapGridObject::ToString() const {
    return IsFree() ? "<b>Empty</b>" : "<b>Occupied</b>";
}

Dishes DishesOn(const MapCells& cells) {
    Dishes dishes;
    for (const MapGridObject* cell : cells) {
        if (auto* dish = cell->GetPlacedDishController()) dishes.emplace_back(dish);
    }
    return dishes;
}

Pieces PiecesOn(const MapCells& cells) {
    Pieces pieces;
    for (const MapGridObject* cell : cells) {
        if (auto* piece = cell->GetPlayerDishController()) pieces.emplace_back(piece);
    }
    return pieces;
}

BoardState Snapshot(const MapGrid& grid) {
    BoardState board(grid.Shape());
    for (const MapGridObject* cell : grid.Tiles()) {
        // Cells holding only a piece or a gift box are not placed, so the snapshot does not show
        // them as taken.
        if (const auto* dish = cell->GetPlacedDishController()) board.Place(cell->Place(), dish->Slots());
    }
    return board;
}

}  // namespace pelora
