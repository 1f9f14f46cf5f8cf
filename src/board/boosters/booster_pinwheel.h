#pragma once

#include "board/grid/map.h"
#include "engine/routines/task.h"

namespace pelora {

/// The pinwheel's work: regroups the slices of each column by colour, and clears up after it.
class BoosterPinwheel : public Component {
public:
    /// Shows the tool, and after the delay sorts one column a frame. It ends when the slices have landed, which is
    /// before the donuts that it has finished are scored.
    Routine BoosterSortAllColumnsCoroutine(double delayBeforeSort);
    /// From a column's sort until the donuts that it finished are scored, which may be after the booster's close.
    bool IsPaying() const { return paying_ > 0; }

private:
    /// Both from the top.
    static MapCells GetGridColumn(int colIndex);
    static Dishes GetDishFromGridColumn(const MapCells& gridList) { return DishesOn(gridList); }

    void SortThisColumnDishes(Dishes dishList);
    Routine CheckStatusAndExecute(Dishes dishList);

    /// How many columns are being cleared up.
    int paying_ = 0;
};

}  // namespace pelora
