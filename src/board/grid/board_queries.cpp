// The questions that `GameManager` answers about the board and the tray.

#include "board/dishes/player_placed_dish_controller.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/booster_rules.h"

namespace pelora {

// A gift box is on neither list, so a tray holding only a gift box counts as empty here, though
// `CheckIfPlayerDishesAreEmpty`, which asks `IsFree`, says that it is not.
bool GameManager::CheckIfGridIsEmpty(const MapGrid& grid) const {
    return DishesOn(grid.Tiles()).empty() && PiecesOn(grid.Tiles()).empty();
}

std::vector<ColorType> GameManager::ColorsOnBoard() const {
    return Snapshot(Grid()).ColorsOnBoard();
}

// The rule picks its cells on a snapshot; the grid then turns them back into live tiles, and those
// into dish handles.
Dishes GameManager::FindListOfPotsContainingColor(ColorType color) const {
    return DishesOn(Grid().Tiles(EraserDishes(Snapshot(Grid()), color)));
}

// Searches in the tray's cell order, so of two pieces with the same shape the first is returned.
PlayerPlacedDishController* GameManager::GetPlayerPlacedDishController(PlayerDishType condition) const {
    for (const auto& piece : field->PlayerDishes()) {
        if (piece->dishType == condition) return piece.Get();
    }
    return nullptr;
}

bool GameManager::CheckIfPlayerDishesAreEmpty() const {
    return std::ranges::all_of(PlayerGrid().Tiles(), &MapGridObject::IsFree);
}

bool GameManager::CheckIfPlayerGridIsEmpty() const {
    return CheckIfGridIsEmpty(PlayerGrid());
}

bool GameManager::CheckHaveHorizontal() const {
    return HasSpaceFor(Snapshot(Grid()), PlayerDishType::Horizontal);
}

bool GameManager::CheckHaveVertical() const {
    return HasSpaceFor(Snapshot(Grid()), PlayerDishType::Vertical);
}

bool GameManager::CheckMapFull() const {
    return Snapshot(Grid()).IsFull();
}

bool GameManager::CheckHorizontalGameOver() const {
    return IsOutOfSpaceWith(PlayerDishType::Horizontal);
}

bool GameManager::CheckVerticalGameOver() const {
    return IsOutOfSpaceWith(PlayerDishType::Vertical);
}

// `shape` only decides whether the question applies: without such a piece in the tray the answer
// is false, however full the board is. The rule itself gets the shapes of all pieces in the tray,
// the same list for either caller.
bool GameManager::IsOutOfSpaceWith(PlayerDishType shape) const {
    std::vector<PlayerDishType> shapes;
    for (const auto& piece : field->PlayerDishes()) shapes.push_back(piece->dishType);
    return GetPlayerPlacedDishController(shape) && IsOutOfSpace(Snapshot(Grid()), shapes);
}

}  // namespace pelora
