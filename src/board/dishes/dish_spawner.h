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
    /// Replaces every piece in the tray by a random one.
    Routine ShuffleCoroutine();
    /// In the next frame, in a random free slot if there is one.
    void SpawnLevelUpGift();
    /// False for an empty slot.
    bool LoadPlayerDishIfStored(const PlayerMapSlotData& slot, int index);
    void LoadStoredGridDishes();
    /// Draws a dish in to `initialPos`, and flies it from there onto a cell.
    void SpawnGridDishViaBooster(PlacedDishController& dish, Vec2 initialPos, MapGridObject& cell);

    PlacedDishController& SpawnGridDish(MapGridObject& cell, const DishSlots& slots);
    PlayerPlacedDishController& SpawnPiece(MapGridObject& cell, PlayerDishType type,
                                           const std::vector<DishSlots>& dishes);
    void SpawnGift(MapGridObject& cell);

    /// Falls back on the first list, and is empty when that has no entry either.
    std::vector<ColorType> GetCustomListColor(int index, int listNum) const;

    void OnEnable() override;

private:
    Routine Fill(std::optional<int> listNum);
    /// Deals one piece onto the cell, unseen and unstored. Without colours its dishes are random.
    PlayerPlacedDishController& Deal(MapGridObject& cell, const std::vector<ColorType>& colors = {});
    /// On its cell, unseen until it is shown.
    PlayerPlacedDishController& MakePiece(MapGridObject& cell, PlayerDishType type,
                                          const std::vector<DishSlots>& dishes);
    static void Show(const PlayerPlacedDishController& piece);
};

}  // namespace pelora
