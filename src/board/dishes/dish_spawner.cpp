/*
 * Turns dealt or stored colours into dishes, pieces and gift boxes on their cells, and keeps the
 * saved run in step with the tray. Dealing is split in three: choosing a type and colours, making
 * the piece at scale 0 on its cell, and growing it into view. That lets a tray be chosen and
 * stored before it is seen. The restoring methods go the other way, from the stored slots to
 * nodes, and write nothing back themselves. Gift boxes are owed in the saved run first, and the
 * frame update moves them into free slots during play.
 */
#include "board/dishes/dish_spawner.h"

#include "board/dishes/dish_layout.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/dealing.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "engine/data/random.h"
#include "engine/tween/node_tweens.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr double kSlotInterval = 0.15;
constexpr float kGrowSeconds = 0.35f;
constexpr double kShuffleSeconds = 0.5;

PlayingField& Field() {
    return *GameManager::Ins().field;
}

void Grow(Node& node) {
    // Starting from 0 makes this work both for new nodes and for pooled ones that still have an
    // earlier scale.
    node.SetLocalScale(0);
    TweenScale(node, 1, kGrowSeconds).SetEase(Ease::OutBack);
}

DishSlots RandomData() {
    // A level below 1 is dealt as level 1.
    const int level = std::max(UserProperty::Level(), 1);
    return RandomDish(level, UserBoardSaveData::Ins().GetUnlockedColors(level, UserProperty::Score()), GameRandom());
}

void CheckPast100(BaseUserData&) {
    UserBoardSaveData& record = UserBoardSaveData::Ins();
    // The run is written only if the call reports a change, so that the many score updates which
    // unlock nothing cost no save.
    if (UnlockColorsForScore(record.UnlockedColorList, UserProperty::Level(), UserProperty::Score())) record.Save();
}

void CheckUnlockPurple(BaseUserData&) {
    UserBoardSaveData& record = UserBoardSaveData::Ins();
    if (UnlockColorsForLevel(record.UnlockedColorList, UserProperty::Level())) record.Save();
}

}  // namespace

void DishSpawner::OnEnable() {
    UserData::Ins().Subscribe(UserProperty::kScore.ToString(), {WhileEnabled(), CheckPast100}, true);
    UserData::Ins().Subscribe(UserProperty::kLevel.ToString(), {WhileEnabled(), CheckUnlockPurple}, true);
}

PlacedDishController& DishSpawner::SpawnGridDish(MapGridObject& cell, const DishSlots& slots) {
    Node& node = Instantiate(dishSO.dishPrefab, *Field().gridParentTransform);
    node.SetPosition(cell.Center());
    auto& dish = node.Require<PlacedDishController>();
    // The dish gets its slices before the cell learns of it, so the cell is not given an empty
    // dish.
    dish.SetData(slots);
    cell.SetPlacedDish(dish);
    return dish;
}

PlayerPlacedDishController& DishSpawner::SpawnPiece(MapGridObject& cell, PlayerDishType type,
                                                    const std::vector<DishSlots>& dishes) {
    PlayerPlacedDishController& piece = MakePiece(cell, type, dishes);
    Show(piece);
    return piece;
}

PlayerPlacedDishController& DishSpawner::MakePiece(MapGridObject& cell, PlayerDishType type,
                                                   const std::vector<DishSlots>& dishes) {
    Node& node = Instantiate(PieceTemplate(type), *Field().playerTrayParentTransform);
    node.SetPosition(cell.Center());
    // At scale 0 the piece already takes up its cell but cannot be seen, until Show grows it.
    node.SetLocalScale(0);
    auto& piece = node.Require<PlayerPlacedDishController>();
    // `dishes` needs at least one entry for each dish of the type; with fewer, at() throws.
    for (int i = 0; i < DishCount(type); ++i) piece.dishControllers[i]->SetData(dishes.at(i));
    cell.SetPlayerPlacedDishController(piece);
    return piece;
}

void DishSpawner::Show(const PlayerPlacedDishController& piece) {
    if (piece.IsSingle()) piece.dishControllers.front()->DoShowDish();
    Grow(piece.GetNode());
}

void DishSpawner::SpawnGift(MapGridObject& cell) {
    // The box comes from a pool, so its parent, position and scale are all set anew here.
    Node& box = GameManager::Ins().customObjPool->LevelUpGiftbox->GetObject();
    box.SetParent(Field().playerTrayParentTransform.Get(), Keep::LocalPose);
    box.SetPosition(cell.Center());
    cell.SetLevelUpGrid(box.Require<TrayGift>());
    Grow(box);
}

DishSpawner::DealtPiece DishSpawner::DealPiece(int slot, const std::vector<ColorType>& colors) const {
    // The shape is drawn at random even when the colours are authored.
    const PlayerDishType type = RandomPieceType(UserProperty::Level(), slot, GameRandom());
    std::vector<DishSlots> dishes(DishCount(type));
    // Random dishes are drawn one by one, so the two of a pair can differ. Authored colours are
    // used for every dish of the piece, so a pair from a list has the same colours twice.
    for (DishSlots& dish : dishes) dish = colors.empty() ? RandomData() : DishSlots::Of(colors);
    return {type, std::move(dishes)};
}

PlayerPlacedDishController& DishSpawner::Deal(MapGridObject& cell, const std::vector<ColorType>& colors) {
    const DealtPiece piece = DealPiece(cell.x, colors);
    return MakePiece(cell, piece.type, piece.dishes);
}

void DishSpawner::DealStoredTray(std::optional<int> listNum) {
    for (int slot = 0; slot < kTraySlots; ++slot) {
        const auto colors = listNum ? GetCustomListColor(slot, *listNum) : std::vector<ColorType>{};
        const DealtPiece piece = DealPiece(slot, colors);
        std::vector<MapSlotData> stored;
        for (const DishSlots& dish : piece.dishes) stored.push_back(MapSlotData::Of(dish));
        // A single dish and a vertical pair both store false here; the number of stored dishes
        // tells them apart.
        UserBoardSaveData::Ins().SetPlayerDish(slot, std::move(stored), piece.type == PlayerDishType::Horizontal);
    }
}

// The whole tray is dealt and stored in one write before the first piece shows, so that a quit or a kill while it
// comes in leaves the tray before it or all of it. In a turn, that write waits for the turn's own, which holds it.
Routine DishSpawner::Fill(std::optional<int> listNum) {
    // Calling this with a piece still in the tray does nothing, and skips the save and the warning
    // check too.
    if (!GameManager::Ins().CheckIfPlayerGridIsEmpty()) co_return;
    std::vector<Handle<PlayerPlacedDishController>> dealt;
    for (MapGridObject* cell : Field().playerTrayGrid.Tiles()) {
        const auto colors = listNum ? GetCustomListColor(cell->x, *listNum) : std::vector<ColorType>{};
        // A slot that is not free, such as one with a gift box, gets a null handle, which keeps
        // its place in the order. It is not shown below but still takes its 0.15 s, so the timing
        // of the others stays the same.
        dealt.emplace_back(cell->IsFree() ? &Deal(*cell, colors) : nullptr);
    }
    UserBoardSaveData::Ins().SavePlayerDishes(Field().playerTrayGrid);
    for (const auto& piece : dealt) {
        if (piece) Show(*piece);
        co_await Seconds(kSlotInterval);
    }
    GameManager::Ins().InitWarning();
}

std::vector<ColorType> DishSpawner::GetCustomListColor(int index, int listNum) const {
    const ExampleDish* example = nullptr;
    // A slot missing from list 2 is looked up in list 1, and any number other than 2 reads list 1
    // directly. If that fails as well, the empty result makes DealPiece choose random colours.
    if (listNum == 2) example = FindBy(customSpawnDishList2, &ExampleDish::dishIndex, index);
    if (!example) example = FindBy(customSpawnDishList, &ExampleDish::dishIndex, index);
    return example ? example->colorList : std::vector<ColorType>{};
}

Routine DishSpawner::ShuffleCoroutine() {
    GameManager& game = GameManager::Ins();
    for (const auto& piece : Field().PlayerDishes()) {
        // The cell is reached through the piece, so it is fetched before the piece is destroyed.
        // It must be cleared before Deal puts the new piece on it.
        MapGridObject& cell = *piece->playerMapGridObject;
        piece->DestroySelf();
        cell.ClearPlacedObject();
        PooledEffect::Play(*game.customObjPool->CrumbsFX, cell.Center());
        Show(Deal(cell));
    }
    // There is no co_await between the first piece destroyed and this save, so no frame passes
    // with a half-shuffled tray.
    UserBoardSaveData::Ins().SavePlayerDishes(Field().playerTrayGrid);
    Field().gridPrefabVisual->Highlight({});
    co_await Seconds(kShuffleSeconds);
    game.InitWarning();
    // The new pieces may fit nowhere either, so the end of the game is checked once they have had
    // time to grow in.
    game.CheckGameOver();
}

// The box is owed in the write of the level-up, and given in that of the slot that it takes: a kill keeps it owed or
// in the tray, and never both.
void DishSpawner::SpawnLevelUpGift() {
    UserBoardSaveData::Ins().OweGifts(1);
}

void DishSpawner::OnUpdate() {
    // Polling means that a box owed while the tray is full, or while play is halted, is simply
    // tried again in a later frame.
    if (UserBoardSaveData::Ins().giftsOwed > 0 && GameManager::Ins().IsPlaying()) GiveOwedGifts();
}

void DishSpawner::GiveOwedGifts() {
    UserBoardSaveData& record = UserBoardSaveData::Ins();
    while (record.giftsOwed > 0) {
        // The free slots are gathered anew for each box, because the one just given has taken a
        // slot. With two boxes owed and one slot free, the first goes in, the second round finds
        // nothing, and one stays owed.
        MapCells free = Field().playerTrayGrid.Tiles();
        std::erase_if(free, std::not_fn(&MapGridObject::IsFree));
        if (free.empty()) return;
        MapGridObject& cell = *free[Random::Ins().Int(0, static_cast<int>(free.size()))];
        // The record is changed before the box is shown, as SpawnGift itself stores nothing; this
        // also brings the count down so that the loop ends.
        record.GiveOwedGift(cell.x);
        SpawnGift(cell);
    }
}

void DishSpawner::LoadPlayerDishIfStored(const PlayerMapSlotData& slot, int index) {
    if (slot.isEmpty) return;
    MapGridObject& cell = *Field().playerTrayGrid.GetGridTile({index, 0});
    // A gift slot is settled before its dishes are read, since a box has no piece type or colours
    // to restore.
    if (slot.isGift) return SpawnGift(cell);
    std::vector<DishSlots> dishes;
    for (const MapSlotData& dish : slot.slots) dishes.push_back(dish.Slots());
    SpawnPiece(cell, slot.PieceType(), dishes);
}

void DishSpawner::LoadStoredGridDishes() {
    UserBoardSaveData::Ins().LoopingGrid([this](const MapSlotData& stored, Cell cell) {
        // Stored cells must lie within the current grid, because the tile is used without a check.
        if (!stored.isEmpty) Grow(SpawnGridDish(*Field().grid.GetGridTile(cell), stored.Slots()).GetNode());
    });
}

void DishSpawner::SpawnGridDishViaBooster(PlacedDishController& dish, Vec2 initialPos, MapGridObject& cell) {
    Node& node = dish.GetNode();
    // A dish may still be growing or moving, and those tweens would pull against the flight.
    KillTweens(node);
    // The steps take 0.35, 0.65 and 0.5 s, 1.5 s in all. The cell is given the dish at 1 s, on
    // landing, so until then code that looks at the cell does not find it there.
    Sequence(dish)
        .Append(TweenMove(node, initialPos, 0.35f))
        .Join(TweenScale(node, 0.2f, 0.35f))
        .Append(TweenJump(node, cell.Center(), 2, 1, 0.65f).SetEase(Ease::OutSine))
        .Join(TweenScale(node, 0.6f, 0.65f))
        .Join(TweenRotate(node, 720, 0.65f, Turn::Whole))
        .AppendCallback([&dish, &cell] {
            // The jump ends after two whole turns; setting 0 leaves the dish upright with no
            // leftover angle.
            dish.GetNode().SetLocalRotation(0);
            cell.SetPlacedDish(dish);
        })
        .Append(TweenScale(node, 1, 0.5f).SetEase(Ease::OutBack));
}

}  // namespace pelora
