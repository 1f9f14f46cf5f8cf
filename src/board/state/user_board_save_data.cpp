/*
 * Keeps the player's board, tray, owed gifts, pie offer and boosters under way in one saved
 * record. Loading runs Fields and then OnLoad, which brings the lists to their fixed sizes and
 * resets or drops what is malformed; the other methods rely on that when they index gridMap and
 * playerMap. Most setters change the record and save at once, and several skip the save when
 * nothing changed. SaveBoard instead copies the live grids in full and saves once at its end.
 */
#include "board/state/user_board_save_data.h"

#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/rules/dealing.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

// Fixes both the size of gridMap and the place of each cell in it, so another default shape would
// move dishes that are already stored.
constexpr GridShape kBoardShape{};

bool HasDonut(ColorType color) {
    return IsSliceColor(color) && DonutsConfig::Ins().GetDonutDataByColor(color);
}

int IndexOf(Cell cell) {
    // Cells are stored column by column. With a height of 5, say, the cell at x 2, y 3 has index 3
    // + 2 * 5 = 13. Saved boards depend on this order.
    return cell.y + cell.x * kBoardShape.height;
}

void StorePiece(PlayerMapSlotData& slot, std::vector<MapSlotData> dishes, bool isHorizontal) {
    // A single dish has no orientation, so isHorizontal is ignored for it.
    if (dishes.size() == 1) return slot.SetSingle(std::move(dishes.front()));
    isHorizontal ? slot.SetHorizontal(std::move(dishes)) : slot.SetVertical(std::move(dishes));
}

/// Each note alone, so that one that cannot be read costs only itself. A list that is no list holds no note.
std::vector<BoosterUnderway> ReadBoosters(const Json& notes, int& unread) {
    if (!notes.IsArray()) {
        Log::Error("The boosters under way are no list: {}", notes.Dump());
        ++unread;
        return {};
    }
    std::vector<BoosterUnderway> read;
    for (const Json& note : notes.Items()) {
        try {
            // Only a JsonError is caught; the note is then counted in unread and the loop goes on
            // with the next.
            read.push_back(FromJson<BoosterUnderway>(note, JsonForm::Save, "boostersUnderway"));
        } catch (const JsonError& error) {
            Log::Error("A booster under way could not be read, and is dropped: {}", error.what());
            ++unread;
        }
    }
    return read;
}

template <class Stored>
void Mend(std::vector<Stored>& list, int size) {
    // A list that is too long loses its tail, and one that is too short gains default entries.
    // Afterwards each index below size is valid.
    list.resize(size);
    for (Stored& entry : list) {
        // Empty entries are reset too, which clears anything left over in their other fields.
        if (entry.isEmpty || !entry.IsWellFormed()) entry = {};
    }
}

}  // namespace

MapSlotData MapSlotData::Of(const DishSlots& dish) {
    auto [colors, slots] = dish.GetListAndIndex();
    return {false, std::move(colors), std::move(slots)};
}

bool MapSlotData::IsWellFormed() const {
    // The dish rebuilt from the two lists must hold as many slices as each list has entries. Three
    // colours with three indexes that yield only two placed slices fail, as does a dish with none.
    const std::size_t placed = Slots().Colors().size();
    return placed > 0 && placed == sliceColorTypes.size() && placed == slotIndex.size() &&
           std::ranges::all_of(sliceColorTypes, HasDonut);
}

void MapSlotData::Fields(FieldList& f) {
    f("isEmpty", isEmpty);
    f("sliceColorTypes", sliceColorTypes);
    f("slotIndex", slotIndex);
}

PlayerDishType PlayerMapSlotData::PieceType() const {
    // Any count other than one falls through to the orientation, so the result alone does not
    // prove the count; IsWellFormed compares the two.
    if (slots.size() == 1) return PlayerDishType::Single;
    return isHorizontal ? PlayerDishType::Horizontal : PlayerDishType::Vertical;
}

bool PlayerMapSlotData::IsWellFormed() const {
    // A gift holds no dishes, so slots is not looked at. For a piece, one bad dish fails the
    // whole, and Mend then resets the entire slot.
    if (isGift) return true;
    return std::ssize(slots) == DishCount(PieceType()) && std::ranges::all_of(slots, &MapSlotData::IsWellFormed);
}

void DrawnPerk::Fields(FieldList& f) {
    f("stat", stat);
    f("cards", cards);
    f("color", color);
}

void PlayerMapSlotData::SetGift() {
    // SavePlayerDishes calls this for each gift box on every save, so perks already drawn for a
    // gift have to survive it. A slot that was no gift starts with none, and its dishes are
    // dropped.
    std::vector<DrawnPerk> drawn = isGift ? std::move(perks) : std::vector<DrawnPerk>{};
    *this = {.isEmpty = false, .isGift = true, .isHorizontal = isHorizontal, .perks = std::move(drawn)};
}

void PlayerMapSlotData::Fields(FieldList& f) {
    f("isEmpty", isEmpty);
    f("isGift", isGift);
    f("isHorizontal", isHorizontal);
    f("slots", slots);
    f("perks", perks);
}

void PieOffer::Fields(FieldList& f) {
    f("owed", owed);
    f("perks", perks);
}

bool BoosterUnderway::IsWellFormed() const {
    if (!BoostersConfig::Ins().FindBoosterById(stat)) return false;
    // Only these two need a colour with a donut; for other boosters the colour is not checked.
    const bool takesColor = stat == UserProperty::kBoosterPaint || stat == UserProperty::kBoosterEraser;
    return !takesColor || HasDonut(color);
}

void BoosterUnderway::Fields(FieldList& f) {
    f("stat", stat);
    f("granted", granted);
    f("color", color);
    f("rescue", rescue);
}

void UserBoardSaveData::Fields(FieldList& f) {
    f("UnlockedColorList", UnlockedColorList);
    f("gridMap", gridMap);
    f("playerMap", playerMap);
    f("giftsOwed", giftsOwed);
    f("pieOffer", pieOffer);
    // Saving writes the list as it is. Loading takes it as raw Json first, so that ReadBoosters
    // can judge each note alone.
    if (!f.Loading()) return f("boostersUnderway", boostersUnderway);
    Json notes;
    f("boostersUnderway", notes);
    // Null leaves the boosters as they are and counts as no loss. Any other value that is not a
    // list counts as one.
    if (!notes.IsNull()) boostersUnderway = ReadBoosters(notes, unreadBoosters_);
}

void UserBoardSaveData::OnLoad() {
    // A colour without a donut in the config is no longer unlocked after loading.
    std::erase_if(UnlockedColorList, std::not_fn(HasDonut));
    Mend(gridMap, kBoardShape.width * kBoardShape.height);
    Mend(playerMap, kTraySlots);
    // OweGifts subtracts this from the largest int, which cannot overflow once it is not negative.
    giftsOwed = std::max(giftsOwed, 0);
    // A note gives back or starts again only a booster: never a level, a Skipit or another stat.
    unreadBoosters_ += static_cast<int>(std::erase_if(boostersUnderway, [](const BoosterUnderway& booster) {
        if (booster.IsWellFormed()) return false;
        Log::Error("A booster under way names stat {} and colour {}, which no booster takes: it is dropped",
                   booster.stat.ToString(), ColorName(booster.color));
        return true;
    }));
    // Reports both kinds of loss together: two notes that Fields could not read and one dropped
    // above give 3. The exchange sets the count back to 0, so a later load does not report them
    // again.
    if (const int unread = std::exchange(unreadBoosters_, 0)) LocalData::DroppedPart(*this, "boostersUnderway", unread);
}

void UserBoardSaveData::LoopingGrid(const std::function<void(const MapSlotData&, Cell)>& action) const {
    for (const Cell cell : kBoardShape.Cells()) action(gridMap[IndexOf(cell)], cell);
}

void UserBoardSaveData::SetSlot(Cell cell, std::vector<ColorType> sliceColorTypes, std::vector<int> indexes,
                                bool save) {
    // A cell off the board is ignored without a save; its index could otherwise fall outside
    // gridMap or on another cell's entry.
    if (!kBoardShape.Contains(cell)) return;
    MapSlotData& stored = gridMap[IndexOf(cell)];
    stored.sliceColorTypes = std::move(sliceColorTypes);
    stored.slotIndex = std::move(indexes);
    stored.SetEmpty(false);
    if (save) Save();
}

void UserBoardSaveData::ClearSlot(Cell cell, bool save) {
    if (!kBoardShape.Contains(cell)) return;
    gridMap[IndexOf(cell)].Clear();
    if (save) Save();
}

void UserBoardSaveData::BeginBooster(BoosterUnderway booster) {
    boostersUnderway.push_back(booster);
    Save();
}

void UserBoardSaveData::GiveBackBoosters() {
    // Also true for an empty list, so nothing is saved when there is nothing to give back.
    if (std::ranges::all_of(boostersUnderway, &BoosterUnderway::granted)) return;
    // Held until the method returns, so it spans both the stock changes and the save of the
    // shortened list. The two belong together: stock raised while the note stays would be given
    // again on the next call.
    const SaveTogether together;
    // The predicate has side effects, which is sound because erase_if applies it exactly once to
    // each note.
    std::erase_if(boostersUnderway, [](const BoosterUnderway& booster) {
        if (booster.granted) return false;
        Log::Info("The {} was not used up: it is back in stock", UserData::GetStatName(booster.stat));
        UserData::AddStat(booster.stat, 1);
        return true;
    });
    Save();
}

std::vector<BoosterUnderway> UserBoardSaveData::TakeGrantedBoosters() {
    std::vector<BoosterUnderway> granted;
    std::erase_if(boostersUnderway, [&](const BoosterUnderway& booster) {
        // Copied out before the note is erased. Notes that are not granted stay behind for
        // GiveBackBoosters.
        if (booster.granted) granted.push_back(booster);
        return booster.granted;
    });
    if (!granted.empty()) Save();
    return granted;
}

void UserBoardSaveData::KeepBoosters(std::vector<BoosterUnderway> underway) {
    if (boostersUnderway == underway) return;
    boostersUnderway = std::move(underway);
    Save();
}

void UserBoardSaveData::SaveBoard(const MapGrid& boardGrid, const MapGrid& trayGrid,
                                  std::vector<BoosterUnderway> underway) {
    Log::Info("Ambo - save board");
    // Must come before SavePlayerDishes, whose save writes the boosters, the board and the tray in
    // one go.
    boostersUnderway = std::move(underway);
    for (const MapGridObject* cell : boardGrid.Tiles()) {
        if (const PlacedDishController* dish = cell->GetPlacedDishController()) {
            // The cells are passed with save off, or a full board would be saved once per cell.
            auto [colors, slots] = dish->Slots().GetListAndIndex();
            SetSlot(cell->Place(), std::move(colors), std::move(slots), false);
        } else {
            ClearSlot(cell->Place(), false);
        }
    }
    SavePlayerDishes(trayGrid);
}

void UserBoardSaveData::SavePlayerDishes(const MapGrid& trayGrid) {
    Log::Info("Ambo - save player dishes");
    for (const MapGridObject* cell : trayGrid.Tiles()) {
        // The tray is indexed by x alone. at() throws for a column beyond the stored slots.
        PlayerMapSlotData& slot = playerMap.at(cell->x);
        if (const PlayerPlacedDishController* piece = cell->GetPlayerDishController()) {
            StorePiece(slot, piece->GetMapSlotData(), piece->IsHorizontal());
        } else {
            cell->GetLevelUpGiftbox() ? slot.SetGift() : slot.ClearSlot();
        }
    }
    Save();
}

void UserBoardSaveData::ClearBoard() {
    for (MapSlotData& stored : gridMap) stored.Clear();
    Save();
}

void UserBoardSaveData::SetPlayerDish(int index, std::vector<MapSlotData> dishes, bool isHorizontal) {
    StorePiece(playerMap.at(index), std::move(dishes), isHorizontal);
    Save();
}

void UserBoardSaveData::SetPlayerGift(int index) {
    playerMap.at(index).SetGift();
    Save();
}

void UserBoardSaveData::ClearPlayerSlot(int index) {
    playerMap.at(index).ClearSlot();
    Save();
}

void UserBoardSaveData::KeepGiftPerks(int index, std::vector<DrawnPerk> perks) {
    PlayerMapSlotData& slot = playerMap.at(index);
    // Perks belong only to a gift. Equal perks cause no save.
    if (!slot.isGift || slot.perks == perks) return;
    slot.perks = std::move(perks);
    Save();
}

void UserBoardSaveData::OwePieOffer(bool owed) {
    // Compares with a fresh offer that has no perks. Owing an offer again after its perks were
    // drawn therefore clears them, while a repeat before the draw changes nothing.
    if (pieOffer == PieOffer{.owed = owed}) return;
    pieOffer = {.owed = owed};
    Save();
}

void UserBoardSaveData::KeepPieOfferPerks(std::vector<DrawnPerk> perks) {
    if (!pieOffer.owed || pieOffer.perks == perks) return;
    pieOffer.perks = std::move(perks);
    Save();
}

void UserBoardSaveData::ClearPlayerMap() {
    for (PlayerMapSlotData& slot : playerMap) slot.ClearSlot();
    Save();
}

void UserBoardSaveData::OweGifts(int count) {
    if (count <= 0) return;
    // The sum is tested by subtraction, since adding first could overflow. 2 owed and 3 more give
    // 5; a sum past the largest int stays at that int.
    giftsOwed =
        count > std::numeric_limits<int>::max() - giftsOwed ? std::numeric_limits<int>::max() : giftsOwed + count;
    Save();
}

void UserBoardSaveData::GiveOwedGift(int index) {
    if (giftsOwed == 0) return;
    // Lowered before SetPlayerGift, so that its save holds both the new gift and the smaller debt.
    // The slot's former content is replaced, so the caller must pass a free one.
    --giftsOwed;
    SetPlayerGift(index);
}

void UserBoardSaveData::CarryGifts(int opened) {
    // Has to count before the tray is cleared, or it would find no gifts. Three in the tray with
    // one opened leave two owed; when all were opened, OweGifts gets 0 and does nothing.
    OweGifts(GiftsInTray() - opened);
    ClearPlayerMap();
}

int UserBoardSaveData::GiftsInTray() const {
    return static_cast<int>(
        std::ranges::count_if(playerMap, [](const PlayerMapSlotData& slot) { return !slot.isEmpty && slot.isGift; }));
}

bool UserBoardSaveData::IsTrayEmpty() const {
    return std::ranges::all_of(playerMap, &PlayerMapSlotData::isEmpty);
}

void UserBoardSaveData::SaveDefaultColors(std::vector<ColorType> targetList) {
    // Only the lengths are compared: a list of the same length with other colours is not taken
    // over, and a shorter one never takes colours away.
    if (targetList.size() <= UnlockedColorList.size()) return;
    UnlockedColorList = std::move(targetList);
    Save();
}

std::vector<ColorType>& UserBoardSaveData::GetUnlockedColors(int userLevel, int currentScore) {
    // EarnedColors gets the current list, and its result is stored only if it is longer. The
    // caller receives the member itself, so a change made through the reference alters the record
    // but is not saved until something calls Save.
    SaveDefaultColors(EarnedColors(userLevel, currentScore, UnlockedColorList));
    return UnlockedColorList;
}

void SelectBoosterLocalData::SaveSelectedBoosterInLevel(std::vector<UserStatId> statLs) {
    // Replaces the whole selection, so an empty list clears it.
    selectedBoosters = std::move(statLs);
    Save();
}

bool SelectBoosterLocalData::ContainUserStatID(UserStatId id) const {
    return std::ranges::find(selectedBoosters, id) != selectedBoosters.end();
}

}  // namespace pelora
