#include "board/state/user_board_save_data.h"

#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/rules/dealing.h"
#include "board/state/game_configs.h"

namespace pelora {
namespace {

constexpr GridShape kBoardShape{};

bool HasDonut(ColorType color) {
    return IsSliceColor(color) && DonutsConfig::Ins().GetDonutDataByColor(color);
}

PlayerMapSlotData StoredSlot(const MapGridObject& cell) {
    if (cell.GetLevelUpGiftbox()) return PlayerMapSlotData::Gift();
    const PlayerPlacedDishController* piece = cell.GetPlayerDishController();
    return piece ? PlayerMapSlotData::Piece(piece->GetMapSlotData(), piece->IsHorizontal()) : PlayerMapSlotData{};
}

template <class Stored>
void Mend(std::vector<Stored>& list, int size) {
    list.resize(size);
    for (Stored& entry : list) {
        if (entry.isEmpty || !entry.IsWellFormed()) entry = {};
    }
}

}  // namespace

MapSlotData MapSlotData::Of(const DishSlots& dish) {
    auto [colors, slots] = dish.GetListAndIndex();
    return {false, std::move(colors), std::move(slots)};
}

bool MapSlotData::IsWellFormed() const {
    const std::size_t placed = Slots().Colors().size();
    return placed > 0 && placed == sliceColorTypes.size() && placed == slotIndex.size() &&
           std::ranges::all_of(sliceColorTypes, HasDonut);
}

void MapSlotData::Fields(FieldList& f) {
    f("isEmpty", isEmpty);
    f("sliceColorTypes", sliceColorTypes);
    f("slotIndex", slotIndex);
}

PlayerMapSlotData PlayerMapSlotData::Piece(std::vector<MapSlotData> dishes, bool isHorizontal) {
    return {.isEmpty = false, .isHorizontal = isHorizontal && dishes.size() > 1, .slots = std::move(dishes)};
}

PlayerDishType PlayerMapSlotData::PieceType() const {
    if (slots.size() == 1) return PlayerDishType::Single;
    return isHorizontal ? PlayerDishType::Horizontal : PlayerDishType::Vertical;
}

bool PlayerMapSlotData::IsWellFormed() const {
    if (isGift) return true;
    return std::ssize(slots) == DishCount(PieceType()) && std::ranges::all_of(slots, &MapSlotData::IsWellFormed);
}

void PlayerMapSlotData::Fields(FieldList& f) {
    f("isEmpty", isEmpty);
    f("isGift", isGift);
    f("isHorizontal", isHorizontal);
    f("slots", slots);
}

void UserBoardSaveData::Fields(FieldList& f) {
    f("UnlockedColorList", UnlockedColorList);
    f("gridMap", gridMap);
    f("playerMap", playerMap);
}

void UserBoardSaveData::OnLoad() {
    std::erase_if(UnlockedColorList, std::not_fn(HasDonut));
    Mend(gridMap, kBoardShape.width * kBoardShape.height);
    Mend(playerMap, kTraySlots);
}

void UserBoardSaveData::LoopingGrid(const std::function<void(const MapSlotData&, Cell)>& action) const {
    for (auto stored = gridMap.begin(); const Cell cell : kBoardShape.Cells()) action(*stored++, cell);
}

void UserBoardSaveData::SaveBoard(const MapGrid& boardGrid, const MapGrid& trayGrid) {
    Log::Info("Ambo - save board");
    gridMap.clear();
    for (const MapGridObject* cell : boardGrid.Tiles()) {
        const PlacedDishController* dish = cell->GetPlacedDishController();
        gridMap.push_back(dish ? MapSlotData::Of(dish->Slots()) : MapSlotData{});
    }
    Log::Info("Ambo - save player dishes");
    for (const MapGridObject* cell : trayGrid.Tiles()) playerMap.at(cell->x) = StoredSlot(*cell);
    Save();
}

void UserBoardSaveData::ClearBoard() {
    std::ranges::fill(gridMap, MapSlotData{});
    Save();
}

void UserBoardSaveData::SetPlayerDish(int index, std::vector<MapSlotData> dishes, bool isHorizontal) {
    playerMap.at(index) = PlayerMapSlotData::Piece(std::move(dishes), isHorizontal);
    Save();
}

void UserBoardSaveData::SetPlayerGift(int index) {
    playerMap.at(index) = PlayerMapSlotData::Gift();
    Save();
}

void UserBoardSaveData::ClearPlayerSlot(int index) {
    playerMap.at(index) = {};
    Save();
}

void UserBoardSaveData::ClearPlayerMap() {
    std::ranges::fill(playerMap, PlayerMapSlotData{});
    Save();
}

void UserBoardSaveData::SaveDefaultColors(std::vector<ColorType> targetList) {
    if (targetList.size() <= UnlockedColorList.size()) return;
    UnlockedColorList = std::move(targetList);
    Save();
}

std::vector<ColorType>& UserBoardSaveData::GetUnlockedColors(int userLevel, int currentScore) {
    SaveDefaultColors(EarnedColors(userLevel, currentScore, UnlockedColorList));
    return UnlockedColorList;
}

void SelectBoosterLocalData::SaveSelectedBoosterInLevel(std::vector<UserStatId> statLs) {
    selectedBoosters = std::move(statLs);
    Save();
}

bool SelectBoosterLocalData::ContainUserStatID(UserStatId id) const {
    return std::ranges::find(selectedBoosters, id) != selectedBoosters.end();
}

}  // namespace pelora
