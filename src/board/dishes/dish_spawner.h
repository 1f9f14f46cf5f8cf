#pragma once

#include <optional>
#include <vector>

#include "board/grid/map.h"
#include "board/rules/placement.h"
#include "engine/core/template.h"
#include "engine/routines/task.h"

namespace pelora {

struct PlayerMapSlotData;

/// What a dish is made from, and how many cells it covers.
struct DishSO {
    int width = 1;
    int height = 1;
    Template dishPrefab;
};

/// The colours of an authored piece, and the tray slot that it is for.
struct ExampleDish {
    int dishIndex = 0;
    std::vector<ColorType> colorList;
};

/// Makes every dish, piece and gift box and puts it on its cell, and unlocks colours as the player earns them.
class DishSpawner : public Component {
public:
    DishSO dishSO;

    /// List 1 opens a run, and list 2 serves its refills.

    std::vector<ExampleDish> customSpawnDishList;
    std::vector<ExampleDish> customSpawnDishList2;

    /// Both deal a whole tray, unless it has a piece, and show it slot by slot: at random, or from an authored list.
    Routine SpawnPlayerDishes() { return Fill(std::nullopt); }
    Routine SpawnCustomDishes(int listNum) { return Fill(listNum); }
    /// Deals a whole tray into the stored run only, unseen, from the authored list if one is given. A level's start
    /// keeps it in its own write, and the restore of the stored tray then shows it slot by slot.
    void DealStoredTray(std::optional<int> listNum);
    /// Replaces every piece in the tray by a random one.
    Routine ShuffleCoroutine();
    /// Owes the level's gift box, which comes into a random free slot at the next frame of play that finds one.
    void SpawnLevelUpGift();
    /// Puts the boxes owed into free slots of the tray, each into a random one, for as long as there are both.
    void GiveOwedGifts();
    /// Shows the stored piece or gift box of the slot, if it has one.
    void LoadPlayerDishIfStored(const PlayerMapSlotData& slot, int index);
    void LoadStoredGridDishes();
    /// Draws a dish in to `initialPos`, and flies it from there onto a cell.
    void SpawnGridDishViaBooster(PlacedDishController& dish, Vec2 initialPos, MapGridObject& cell);

    PlacedDishController& SpawnGridDish(MapGridObject& cell, const DishSlots& slots);
    PlayerPlacedDishController& SpawnPiece(MapGridObject& cell, PlayerDishType type,
                                           const std::vector<DishSlots>& dishes);
    /// Shows a gift box on the cell. The stored tray has it already.
    void SpawnGift(MapGridObject& cell);

    /// Falls back on the first list, and is empty when that has no entry either.
    std::vector<ColorType> GetCustomListColor(int index, int listNum) const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    /// A piece as it is dealt for a tray slot, before anything is made of it.
    struct DealtPiece {
        PlayerDishType type;
        std::vector<DishSlots> dishes;
    };

    Routine Fill(std::optional<int> listNum);
    /// Without colours its dishes are random.
    DealtPiece DealPiece(int slot, const std::vector<ColorType>& colors) const;
    /// Deals one piece onto the cell, unseen and unstored.
    PlayerPlacedDishController& Deal(MapGridObject& cell, const std::vector<ColorType>& colors = {});
    /// On its cell, unseen until it is shown.
    PlayerPlacedDishController& MakePiece(MapGridObject& cell, PlayerDishType type,
                                          const std::vector<DishSlots>& dishes);
    static void Show(const PlayerPlacedDishController& piece);
};

}  // namespace pelora
