#pragma once

#include <vector>

#include "board/grid/map.h"
#include "board/rules/placement.h"
#include "definitions/records/ids.h"
#include "userdata/local_data.h"

namespace pelora {

/// A stored dish: the colour and the slot of each slice.
struct MapSlotData {
    bool isEmpty = true;
    std::vector<ColorType> sliceColorTypes;
    std::vector<int> slotIndex;

    static MapSlotData Of(const DishSlots& dish);
    void Clear() { *this = {}; }
    void SetEmpty(bool status) { isEmpty = status; }
    DishSlots Slots() const { return DishSlots::Restore(sliceColorTypes, slotIndex); }
    /// It has slices, each of a donut's colour and in a slot of its own.
    bool IsWellFormed() const;

    void Fields(FieldList& f);
};

/// A perk that the reels of a popup drew: the stat that it grants, with the cards of a card perk or the colour of one
/// that takes a colour.
struct DrawnPerk {
    UserStatId stat;
    int cards = 0;
    ColorType color = ColorType::None;

    bool operator==(const DrawnPerk&) const = default;
    void Fields(FieldList& f);
};

/// A stored tray slot: nothing, a gift box, or a piece of one or two dishes.
struct PlayerMapSlotData {
    bool isEmpty = true;
    bool isGift = false;
    bool isHorizontal = false;
    std::vector<MapSlotData> slots;
    /// Of a gift box that has been opened: what its reels drew, one perk a reel, shown again when it is opened again.
    std::vector<DrawnPerk> perks;

    void ClearSlot() { *this = {.isHorizontal = isHorizontal}; }
    /// A box that is there already keeps what it drew.
    void SetGift();
    void SetSingle(MapSlotData dish) { *this = {.isEmpty = false, .slots = {std::move(dish)}}; }
    void SetHorizontal(std::vector<MapSlotData> list) {
        *this = {.isEmpty = false, .isHorizontal = true, .slots = std::move(list)};
    }
    void SetVertical(std::vector<MapSlotData> list) { *this = {.isEmpty = false, .slots = std::move(list)}; }

    PlayerDishType PieceType() const;
    bool IsWellFormed() const;

    void Fields(FieldList& f);
};

/// A booster whose effect is not yet on the stored board.
struct BoosterUnderway {
    UserStatId stat;
    /// Given for use at once, by a gift or a revive, rather than taken from the stock.
    bool granted = false;
    /// The colour of one that takes a colour.
    ColorType color = ColorType::None;
    /// The revive that rescued a run with no move left. A start on that board takes it up, where the others wait for
    /// the out-of-space popup that asks again.
    bool rescue = false;

    bool operator==(const BoosterUnderway&) const = default;
    /// It names one of the boosters, and a donut's colour for one that takes a colour.
    bool IsWellFormed() const;
    void Fields(FieldList& f);
};

/// What a pie tapped from level 2 on holds, from the tap that paid for it until the player claims it or turns it down:
/// a quit or a kill in between brings it back, with the perks that its reels drew.
struct PieOffer {
    bool owed = false;
    /// One a reel; none until the reels have stopped.
    std::vector<DrawnPerk> perks;

    bool operator==(const PieOffer&) const = default;
    void Fields(FieldList& f);
};

/// The run in progress: the board, the tray, and the colours that new dishes may have. Each change is saved at once.
/// Whatever is ill-formed in a loaded record reads as empty. Each booster under way is read alone: one that cannot be
/// read, or that names no booster, is dropped and told as damaged, and the rest of the record is kept.
class UserBoardSaveData : public BaseUserData {
public:
    static UserBoardSaveData& Ins() { return LocalData::Get<UserBoardSaveData>(); }

    std::vector<ColorType> UnlockedColorList;
    /// In scan order.
    std::vector<MapSlotData> gridMap;
    std::vector<PlayerMapSlotData> playerMap;
    /// In the order of their use.
    std::vector<BoosterUnderway> boostersUnderway;
    /// Gift boxes that the player has earned and that are not in the tray: those of level-ups that found no free slot,
    /// and those left unopened in the tray of a run that ended. Each takes a tray slot as one frees.
    int giftsOwed = 0;
    /// It goes with the player from run to run, as the pie that paid for it would have.
    PieOffer pieOffer;

    /// Notes a booster as under way. Within the `SaveTogether` of its payment, so that the two are stored as one.
    void BeginBooster(BoosterUnderway booster);
    /// For a run that ended, by a quit, a kill or leaving the board, before its boosters had done their work: those
    /// taken from the stock go back to it, in one write with their removal. The granted ones wait for the board.
    void GiveBackBoosters();
    /// Takes out the granted boosters under way, for the board to start them again.
    std::vector<BoosterUnderway> TakeGrantedBoosters();
    /// Notes these, in this order, in place of the notes before: for a run that is over, those that had not had their
    /// effect; on the board, the one in progress and those that wait.
    void KeepBoosters(std::vector<BoosterUnderway> underway);

    void LoopingGrid(const std::function<void(const MapSlotData&, Cell)>& action) const;
    /// Both pass over a cell that is not on the board.
    void SetSlot(Cell cell, std::vector<ColorType> sliceColorTypes, std::vector<int> indexes, bool save);
    void ClearSlot(Cell cell, bool save);

    /// Stores both grids in one write, with the boosters still under way: those whose effect they do not hold yet.
    void SaveBoard(const MapGrid& boardGrid, const MapGrid& trayGrid, std::vector<BoosterUnderway> underway);
    void SavePlayerDishes(const MapGrid& trayGrid);
    void ClearBoard();

    void SetPlayerDish(int index, std::vector<MapSlotData> dishes, bool isHorizontal);
    void SetPlayerGift(int index);
    void ClearPlayerSlot(int index);
    /// Keeps what the reels of the box in that slot drew; nothing when the slot holds no box.
    void KeepGiftPerks(int index, std::vector<DrawnPerk> perks);
    /// Notes a pie's offer as owed, with nothing drawn yet, or as claimed or turned down.
    void OwePieOffer(bool owed);
    void KeepPieOfferPerks(std::vector<DrawnPerk> perks);
    void ClearPlayerMap();

    void OweGifts(int count);
    /// Stores an owed box in the slot, in the place of what it held, and owes one less. Nothing when none is owed.
    void GiveOwedGift(int index);
    /// For a run that is over: the boxes in its tray are owed, but for those `opened`, whose popup gives what they
    /// hold. The tray is then cleared.
    void CarryGifts(int opened);
    /// Opened or not.
    int GiftsInTray() const;
    /// No slot holds a piece or a gift box.
    bool IsTrayEmpty() const;

    /// Takes the list only when it is longer than the stored one.
    void SaveDefaultColors(std::vector<ColorType> targetList);
    /// The stored list itself, after adding what this much progress has earned.
    std::vector<ColorType>& GetUnlockedColors(int userLevel, int currentScore);

    void Fields(FieldList& f) override;
    void OnLoad() override;

private:
    /// The booster notes that the last read could not take.
    int unreadBoosters_ = 0;
};

/// The boosters that the player has chosen for this run.
class SelectBoosterLocalData : public BaseUserData {
public:
    static SelectBoosterLocalData& Ins() { return LocalData::Get<SelectBoosterLocalData>(); }

    std::vector<UserStatId> selectedBoosters;

    void SaveSelectedBoosterInLevel(std::vector<UserStatId> statLs);
    const std::vector<UserStatId>& LoadSelectedBoosters() const { return selectedBoosters; }
    bool ContainUserStatID(UserStatId id) const;

    void Fields(FieldList& f) override { f("selectedBoosters", selectedBoosters); }
};

}  // namespace pelora
