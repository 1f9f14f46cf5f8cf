#pragma once

#include <vector>

#include "board/grid/map.h"
#include "board/rules/placement.h"
#include "engine/core/task.h"

namespace pelora {

struct PlayerMapSlotData;

/// The colours of an authored piece, and the tray slot that it is for.
struct ExampleDish {
    int dishIndex = 0;
    std::vector<ColorType> colorList;
};

/// Makes every dish, piece and gift box and puts it on its cell, and unlocks colours as the player earns them.
class DishSpawner : public Component {
public:
    /// The first list opens a run, and the second serves its refills.
    enum class CustomList { Start, Refill };

    std::vector<ExampleDish> customSpawnDishList;
    std::vector<ExampleDish> customSpawnDishList2;

    /// Fills the tray slot by slot, unless it has a piece: at random, or from the list if the game is set up for that.
    Routine SpawnPlayerDishes(CustomList list);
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
    std::vector<ColorType> GetCustomListColor(int index, CustomList list) const;

    void OnEnable() override;

private:
    /// Deals one piece and stores it. Without colours its dishes are random.
    void Spawn1PlayerDish(MapGridObject& cell, const std::vector<ColorType>& colors = {});
    void UnlockColors();
};

}  // namespace pelora
