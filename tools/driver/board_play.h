#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/placement.h"
#include "engine/data/json.h"
#include "engine/input/gestures.h"

/// Plays and arranges the board that is on screen, for the driver and for tests. Each throws when it cannot.
namespace pelora {
class LevelUpGiftbox;
class MapGridObject;
}  // namespace pelora

namespace pelora::BoardPlay {

Vec2 CellPoint(Cell cell);
/// The gift box in that tray cell, if it is in sight: one that is open only keeps its slot until its popup has gone.
const LevelUpGiftbox* ShownGift(const MapGridObject& cell);
Vec2 SlotPoint(int slot);
/// Where the pointer has to let a tray piece go for its first dish to land on the cell.
Vec2 DropPoint(int slot, Cell cell);

/// What keeps a finger at that point from reaching the board and the tray, such as "covered by SettingsPopup";
/// nothing when the board would feel it.
std::optional<std::string> Obstacle(Vec2 point);

/// Why the game would not let the player lift that piece now, whatever lies over the tray; nothing when it would.
std::optional<std::string> LiftRefusal(int slot);
/// Why the game would not take that piece on that cell now, whatever lies over the board; nothing when it would.
std::optional<std::string> DropRefusal(int slot, Cell cell);

/// By real input. Says whether the game took the piece from its slot: it may refuse the drop.
bool Drop(Gestures& player, int slot, Cell cell);

struct Placement {
    int slot;
    Cell cell;
};

/// Every place where a tray piece fits.
std::vector<Placement> Placements();
/// The one that the bot would choose.
std::optional<Placement> BestPlacement();
/// Makes the bot's move, and says whether there was one that the game took.
bool DropBest(Gestures& player);

/// These replace what is there, sort nothing, and save.
void SetBoard(const BoardState& board);
void SetTraySlot(int slot, PlayerDishType type, const std::vector<DishSlots>& dishes);

/// Starts a booster, free of charge, as a gift grants it, by the name of its stat without "Booster"; "Shuffle" costs
/// its price. A granted one that the board cannot take yet waits, and the reason is returned. Throws with the reason
/// when the game refuses it.
std::optional<std::string> StartBooster(std::string_view name, ColorType color = ColorType::None);

Json DescribeBoard();
/// The board and the tray of the run as the game keeps them, and the boosters under way on the board: what the next
/// start takes up.
Json DescribeStoredRun();
Json DescribeTray();

}  // namespace pelora::BoardPlay
