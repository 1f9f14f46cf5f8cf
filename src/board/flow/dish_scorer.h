#pragma once

#include "board/grid/map.h"
#include "engine/tween/tween.h"

namespace pelora {

class NotifyHaptic;
struct DonutsData;

/// Clears finished and emptied dishes away, and pays for the finished ones: coins, combo, score, pie and cards.
class DishScorer : public Component {
public:
    /// A finished tray piece must outlast its dishes' animation.
    float delayBeforeDestroy = 0.5f;
    /// Played for each finished donut.
    Handle<NotifyHaptic> haptic;

    /// The whole board, at the end of a pass. One that finishes nothing ends the combo.
    Tween HandleFullOrEmpty();
    /// One cell, whose dish a booster has completed.
    void HandleFullOrEmptyAfterAutoComplete(MapGridObject& cell);
    /// The same in the tray, where nothing is scored.
    void HandleFullOrEmptyPlayerTray(MapGridObject& cell) const;
    void HandlePointsCalculation(const PlacedDishController& dish);

    /// Counts down the placements that score double.
    void HandleX2BoosterPerDishPlaced();
    void EndDoubling();

private:
    /// Adds the animation of the cell's dish, if it leaves, and says whether it was done.
    bool Clear(const MapGridObject& cell, const Sequence& animations);
    void Pay(const DonutsData& donut, Vec2 position);
    void DropCard();
};

}  // namespace pelora
