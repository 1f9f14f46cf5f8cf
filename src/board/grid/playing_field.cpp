/*
 * Sets up the board and the one-row tray, fits the camera to them and empties them between levels.
 * Emptying clears the cells before destroying the nodes under the matching parent.
 */
#include "board/grid/playing_field.h"

#include "board/board_look.h"
#include "board/effects/object_pool.h"
#include "board/rules/dealing.h"
#include "engine/data/random.h"

namespace pelora {
namespace {

constexpr float kOffScreenMargin = 100;

}  // namespace

PlayingField::PlayingField(Vec2 originPos, Vec2 originPosTray, float trayCellSpacing)
    : boardMap({}, kCellSize, 0, originPos),
      playerTrayMap({kTraySlots, 1}, kCellSize, trayCellSpacing, originPosTray) {}

// The smaller ratio is the scale, so the extent fits both ways: an area of 1000 by 1500 over an
// extent of 10 by 10 gives min(100, 150) = 100 screen units per world unit.
void PlayingField::FitCamera() const {
    const Vec2 fits = screenArea.Size() / extent.Size();
    const float scale = std::min(fits.x, fits.y);
    camera->orthographicSize = kScreenSize.y / 2 / scale;
    // Puts the extent's centre at the centre of the screen area, not of the screen. At scale 100,
    // an area centred 50 to the right moves the camera 0.5 to the left.
    camera->GetNode().SetPosition(extent.Center() + (kScreenSize / 2.0f - screenArea.Center()) / scale);
    background->size = kScreenSize / scale;
}

Vec2 PlayingField::OffScreen() const {
    return camera->ScreenToWorld({kScreenSize.x + kOffScreenMargin, -kOffScreenMargin});
}

void PlayingField::DestroyLevel() const {
    for (MapGridObject* cell : grid.Tiles()) cell->ClearPlacedObject();
    gridParentTransform->DestroyChildren();
    gridPrefabVisual->Highlight({});
}

void PlayingField::DestroyPlayerDishes() const {
    for (MapGridObject* cell : playerTrayGrid.Tiles()) {
        // The gift is pooled, so it is handed back, and before the next line drops the handle by
        // which it is found.
        if (const TrayGift* gift = cell->GetLevelUpGiftbox()) ReturnToPool(gift->GetNode());
        cell->ClearPlacedObject();
    }
    playerTrayParentTransform->DestroyChildren();
}

RandomBelow GameRandom() {
    return [](int bound) { return Random::Ins().Int(0, bound); };
}

}  // namespace pelora
