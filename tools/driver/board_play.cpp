/*
 * Lets commands play, inspect and edit the board. Cells and tray slots become screen points, and
 * drops are real drags between them, so the game applies its own rules; the refusal functions only
 * explain what stands in the way. A bot move runs from a snapshot of the grid through
 * `Bot::ChooseMove` to `Drop`. Edits of the board and the tray skip the gestures and need a board
 * at rest. What acts on the running game throws when no board is being played, while the
 * describing functions answer without one.
 */
#include "driver/board_play.h"

#include "board/board_screens.h"
#include "board/boosters/booster_controller.h"
#include "board/dishes/dish_spawner.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/input/ui_input_handler.h"
#include "board/rules/dealing.h"
#include "board/state/currencies.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "bot/bot.h"
#include "engine/input/hit_test.h"
#include "engine/screens/popups.h"
#include "screens/gifts/pickups.h"
#include "userdata/profile/user_data.h"

namespace pelora::BoardPlay {
namespace {

GameManager& Game() {
    const Handle<GameManager> game = GameManager::TryIns();
    if (!game || !game->IsPlaying()) throw std::runtime_error("no board is being played");
    return *game;
}

// Edits take the game from here, so that they throw before they have changed anything while slices
// move or a booster runs.
GameManager& GameAtRest() {
    if (Game().IsMovingSlices() || Game().IsBoosterInProgress()) throw std::runtime_error("the board is not at rest");
    return Game();
}

// Turns a missing tile into an exception, so callers can use the reference unchecked. Tray slots
// come through here as well, as cell {slot, 0} of the player's grid.
MapGridObject& Tile(const MapGrid& grid, Cell cell) {
    if (MapGridObject* tile = grid.GetGridTile(cell)) return *tile;
    throw std::invalid_argument("there is no such cell or slot");
}

/// Why a refused booster did not start, once the game has had its say.
std::string BoosterRefusal(const GameManager& game, const MapGrid& grid) {
    // The first match is the answer, so the order matters: an empty grid is named only once play,
    // boosters and moving slices are ruled out.
    if (!game.IsPlaying()) return "no board is being played";
    if (game.IsBoosterInProgress()) return "another booster is in progress";
    if (game.IsMovingSlices()) return "the slices are still moving";
    if (game.CheckIfGridIsEmpty(grid)) {
        // The grid is told apart by address, so callers must pass the game's own tray or board
        // grid, not a copy.
        return &grid == &game.PlayerGrid() ? "the tray holds no piece" : "the board holds no dish";
    }
    if (BoardScreens::Ins().CoversBoard()) return "the board is covered";
    return "the game refused it";
}

/// A piece of the tray: its shape and its dishes.
Json DescribePiece(PlayerDishType type, const std::vector<DishSlots>& slots) {
    Json dishes = Json::Array();
    for (const DishSlots& dish : slots) dishes.Append(dish.ToString());
    const char* shape = type == PlayerDishType::Single       ? "single"
                        : type == PlayerDishType::Horizontal ? "horizontal"
                                                             : "vertical";
    return Json::Object({{"shape", shape}, {"dishes", dishes}});
}

Json Describe(const PlayerPlacedDishController& piece) {
    return DescribePiece(piece.IsSingle()       ? PlayerDishType::Single
                         : piece.IsHorizontal() ? PlayerDishType::Horizontal
                                                : PlayerDishType::Vertical,
                         piece.Slots());
}

Json DescribeStoredTray(const UserBoardSaveData& stored) {
    // The answer has `kTraySlots` entries whatever was stored: slots that are empty or absent from
    // the save keep a default value, and stored entries beyond the tray are passed over.
    Json tray = Json::Array(std::vector<Json>(kTraySlots));
    for (int slot = 0; slot < std::min(static_cast<int>(stored.playerMap.size()), kTraySlots); ++slot) {
        const PlayerMapSlotData& piece = stored.playerMap[slot];
        if (piece.isEmpty) continue;
        if (piece.isGift) {
            tray.Items()[slot] = "gift";
            continue;
        }
        std::vector<DishSlots> dishes;
        for (const MapSlotData& dish : piece.slots) dishes.push_back(dish.Slots());
        tray.Items()[slot] = DescribePiece(piece.PieceType(), dishes);
    }
    return tray;
}

}  // namespace

// Gives null for a cell with no gift, and also for a box already opened, which may still be in its
// cell.
const LevelUpGiftbox* ShownGift(const MapGridObject& cell) {
    const TrayGift* gift = cell.GetLevelUpGiftbox();
    const LevelUpGiftbox* box = gift ? gift->GetNode().Get<LevelUpGiftbox>() : nullptr;
    return box && !box->Opened() ? box : nullptr;
}

Vec2 CellPoint(Cell cell) {
    return Game().field->camera->WorldToScreen(Tile(Game().Grid(), cell).Center());
}

Vec2 SlotPoint(int slot) {
    return Game().field->camera->WorldToScreen(Tile(Game().PlayerGrid(), {slot, 0}).Center());
}

Vec2 DropPoint(int slot, Cell cell) {
    const PlayerPlacedDishController* piece = Tile(Game().PlayerGrid(), {slot, 0}).GetPlayerDishController();
    if (!piece) throw std::runtime_error("that slot holds no piece");
    // The finger holds the piece at an offset from its first dish, so the offset is taken off to
    // bring that dish over the cell. With a centre at (3, 2) and an offset of (0, 1), the finger
    // goes to (3, 1) before the conversion to screen coordinates.
    return Game().field->camera->WorldToScreen(Game().Grid().GetCellCenter(cell) - piece->HeldOffset(0));
}

std::optional<std::string> Obstacle(Vec2 point) {
    const Handle<UIInputHandler> board = UIInputHandler::Existing();
    Node* hit = HitTest(point);
    // Only a hit on the input handler's own node counts as reaching the board. Any other node is
    // an obstacle, named after its popup if it lies inside one.
    if (board && hit == &board->GetNode()) return std::nullopt;
    if (!hit) return "out of reach";
    const auto* popup = hit->FindInParents<PopupWindow>();
    return "covered by " + (popup ? popup->Name() : hit->Name());
}

std::optional<std::string> LiftRefusal(int slot) {
    const GameManager& game = Game();
    if (!Tile(game.PlayerGrid(), {slot, 0}).GetPlayerDishController()) return "that slot holds no piece";
    if (game.IsDraggingDish()) return "another piece is in the player's hand";
    // Picking up and dropping are asked about separately: a booster may allow the one and not the
    // other, so `DropRefusal` asks again for the drop.
    if (game.boosters->AllowsPickUp()) return std::nullopt;
    return game.boosters->IsArmed() ? "a booster waits for its target" : "a booster is at work";
}

std::optional<std::string> DropRefusal(int slot, Cell cell) {
    // This must come first: it rules out an empty slot, and the piece is used below without a null
    // check.
    if (auto refusal = LiftRefusal(slot)) return refusal;
    const GameManager& game = Game();
    const PlayerPlacedDishController* piece = Tile(game.PlayerGrid(), {slot, 0}).GetPlayerDishController();
    if (!game.boosters->AllowsDrop()) return "a booster is at work";
    if (game.IsMovingSlices()) return "the slices are still moving";
    // The fit is tested for all the cells that the piece would cover from `cell`, against a
    // snapshot, so nothing on the board changes.
    if (!CanDrop(Snapshot(game.Grid()), PieceCells(piece->dishType, cell))) {
        return fmt::format("the piece does not fit at {},{}", cell.x, cell.y);
    }
    return std::nullopt;
}

bool Drop(Gestures& player, int slot, Cell cell) {
    const MapGridObject& tile = Tile(Game().PlayerGrid(), {slot, 0});
    // `DropPoint` throws for an empty slot before the drag begins, so a slot that was empty all
    // along can't pass for a successful drop below.
    player.Drag(SlotPoint(slot), DropPoint(slot, cell));
    return !tile.GetPlayerDishController();
}

std::vector<Placement> Placements() {
    const BoardState board = Snapshot(Game().Grid());
    std::vector<Placement> placements;
    for (const auto& piece : Game().field->PlayerDishes()) {
        // Each piece is tried from each cell of the board's shape, so 2 pieces on 20 cells make 40
        // tests and at most 40 placements.
        for (const Cell cell : board.Shape().Cells()) {
            if (CanDrop(board, PieceCells(piece->dishType, cell))) {
                placements.push_back({piece->playerMapGridObject->x, cell});
            }
        }
    }
    return placements;
}

std::optional<Placement> BestPlacement() {
    std::vector<Bot::Piece> pieces;
    for (const auto& piece : Game().field->PlayerDishes()) {
        pieces.push_back({piece->playerMapGridObject->x, piece->dishType, piece->Slots()});
    }
    const std::optional<Bot::Move> move = Bot::ChooseMove(Snapshot(Game().Grid()), pieces);
    if (!move) return std::nullopt;
    // The bot answers with an index into `pieces`, not a slot. If the list holds the pieces of
    // slots 1 and 2, index 0 means slot 1.
    return Placement{pieces[move->piece].slot, move->cell};
}

bool DropBest(Gestures& player) {
    const std::optional<Placement> best = BestPlacement();
    // False covers both cases: no move was found, or the game did not take the piece.
    return best && Drop(player, best->slot, best->cell);
}

void SetBoard(const BoardState& board) {
    GameManager& game = GameAtRest();
    for (const auto& dish : game.field->CurrentDishesOnGridBoard()) {
        // The old dish gives up its cell before its node goes, since the loop below may fill the
        // same cell again.
        dish->LeaveCell();
        dish->GetNode().Destroy();
    }
    for (const Cell cell : board.DishCells()) game.spawner->SpawnGridDish(Tile(game.Grid(), cell), board.At(cell));
    // Saved only after the last dish is spawned, so that the stored run matches the new board.
    game.SaveBoard();
    game.InitWarning();
}

// Replaces whatever the slot holds. With no dishes the slot is left empty, and `type` is not used.
void SetTraySlot(int slot, PlayerDishType type, const std::vector<DishSlots>& dishes) {
    GameManager& game = GameAtRest();
    MapGridObject& cell = Tile(game.PlayerGrid(), {slot, 0});
    if (PlayerPlacedDishController* piece = cell.GetPlayerDishController()) piece->DestroySelf();
    // A gift goes back to the object pool instead of being destroyed, and the cell's own record of
    // its content is cleared after either.
    if (const TrayGift* gift = cell.GetLevelUpGiftbox()) ReturnToPool(gift->GetNode());
    cell.ClearPlacedObject();
    // At full size from the start, so that it can be picked up at once.
    if (!dishes.empty()) {
        Node& piece = game.spawner->SpawnPiece(cell, type, dishes).GetNode();
        // The tweens must end before the scale is set, or one still running could overwrite it.
        KillTweens(piece);
        piece.SetLocalScale(1);
    }
    game.SaveBoard();
    game.InitWarning();
}

// There are three outcomes: nothing returned means that the booster started, a returned text says
// why it waits, and an exception says why it was refused.
std::optional<std::string> StartBooster(std::string_view name, ColorType color) {
    // Only boosters whose method takes a single bool fit in this table. The others need a colour,
    // other arguments or their own test of success, and are handled by name.
    const std::map<std::string_view, void (GameManager::*)(bool)> plain{
        {"PipingBag", &GameManager::UsePipingBagBooster}, {"Brush", &GameManager::UseBrushBooster},
        {"Hammer", &GameManager::UseHammerBooster},       {"Shovel", &GameManager::UseShovelBooster},
        {"Glove", &GameManager::UseGloveBooster},         {"GoldenShovel", &GameManager::UseGoldenShovelBooster},
        {"Pinwheel", &GameManager::UsePinwheelBooster},   {"Scissors", &GameManager::UseScissorsBooster},
        {"Palette", &GameManager::UsePaletteBooster},     {"Spoon", &GameManager::UseSpoonBooster},
        {"FlourBag", &GameManager::UseFlourBagBooster}};
    GameManager& game = Game();
    if (name == "Shuffle") {
        const double coins = Coin::Value();
        game.UseShuffleBooster();
        // A fall in coins is the sign that the shuffle happened. The price is then compared with
        // the coins held before the call.
        if (Coin::Value() < coins) return std::nullopt;
        if (coins < GameManager::kShufflePrice) throw std::runtime_error("a shuffle costs more coins than there are");
        throw std::runtime_error(BoosterRefusal(game, game.Grid()));
    }
    if (name == "X2") {
        // Checked before the call, because afterwards a mode of 1 would not tell a fresh start
        // from one already under way.
        if (UserProperty::X2BoosterMode() == 1) throw std::runtime_error("x2 is on already");
        game.UseX2Booster();
        if (UserProperty::X2BoosterMode() != 1) throw std::runtime_error(BoosterRefusal(game, game.Grid()));
        return std::nullopt;
    }

    const auto use = plain.find(name);
    if (use == plain.end() && name != "Oven" && name != "Paint" && name != "Eraser")
        throw std::invalid_argument(fmt::format("no booster is called '{}'", name));
    if ((name == "Paint" || name == "Eraser") && !IsSliceColor(color))
        throw std::invalid_argument("this booster takes a colour");
    // The game raises this as a booster gets past its checks. A granted one that the board cannot take yet waits.
    bool started = false;
    const Owner listening;
    // The lambda keeps a reference to the local `started`, so the listener must not outlast this
    // function.
    game.boosters->OnBoosterActionMultiTilesCalled.Add(listening, [&started](bool) { started = true; });
    // Others may be waiting already, so only growth counts: from 1 to 2 means that this booster
    // was queued.
    const std::size_t waiting = game.boosters->Waiting().size();
    if (use != plain.end()) {
        (game.*use->second)(true);
    } else if (name == "Oven") {
        game.UseOvenBooster(true, false);
    } else {
        name == "Paint" ? game.UsePaintBooster(color, true) : game.UseEraserBooster(color, true);
    }
    // These two are explained by the state of the tray: an empty tray is the reason to give for
    // them, where for the others it is an empty board.
    const bool forTray = name == "Palette" || name == "FlourBag";
    const std::string why = BoosterRefusal(game, forTray ? game.PlayerGrid() : game.Grid());
    // This comes before the test of `started`: a queued booster has not started either, and would
    // otherwise be reported as a failure.
    if (game.boosters->Waiting().size() > waiting) return why;
    if (!started) throw std::runtime_error(why);
    return std::nullopt;
}

Json DescribeBoard() {
    Json board = Json::Object();
    const Handle<GameManager> game = GameManager::TryIns();
    // With no game the snapshot is replaced by a default `BoardState`, so the answer is still an
    // object and callers need no special case.
    const BoardState dishes = game ? Snapshot(game->Grid()) : BoardState();
    for (const Cell cell : dishes.DishCells()) board[fmt::format("{},{}", cell.x, cell.y)] = dishes.At(cell).ToString();
    return board;
}

// Reads the save data and not the game in play, so it also works with no board open, and can
// differ from `DescribeBoard` until the next save.
Json DescribeStoredRun() {
    const UserBoardSaveData& stored = UserBoardSaveData::Ins();
    Json board = Json::Object();
    stored.LoopingGrid([&](const MapSlotData& dish, Cell cell) {
        if (!dish.isEmpty) board[fmt::format("{},{}", cell.x, cell.y)] = dish.Slots().ToString();
    });
    Json boosters = Json::Array();
    for (const BoosterUnderway& booster : stored.boostersUnderway) {
        boosters.Append(fmt::format("{}{}", booster.granted ? "granted " : "", UserData::GetStatName(booster.stat)));
    }
    return Json::Object({{"board", std::move(board)},
                         {"tray", DescribeStoredTray(stored)},
                         {"boosters", std::move(boosters)},
                         {"giftsOwed", stored.giftsOwed}});
}

Json DescribeTray() {
    // Entries are placed by the cell's `x`, so a piece in slot 2 stays at index 2 when slots 0 and
    // 1 are empty.
    Json tray = Json::Array(std::vector<Json>(kTraySlots));
    const Handle<GameManager> game = GameManager::TryIns();
    for (const MapGridObject* cell : game ? game->PlayerGrid().Tiles() : MapCells{}) {
        if (const PlayerPlacedDishController* piece = cell->GetPlayerDishController())
            tray.Items()[cell->x] = Describe(*piece);
        if (ShownGift(*cell)) tray.Items()[cell->x] = "gift";
    }
    return tray;
}

}  // namespace pelora::BoardPlay
