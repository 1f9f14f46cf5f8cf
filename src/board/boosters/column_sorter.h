#pragma once

#include "board/grid/map.h"
#include "engine/core/task.h"

namespace pelora {

/// The pinwheel's work: regroups the slices of each column by colour, and clears up after it.
class ColumnSorter : public Component {
public:
    /// Shows the tool, and after the delay sorts one column a frame. It ends when the slices have landed, which is
    /// before the donuts that it has finished are scored.
    Routine BoosterSortAllColumnsCoroutine(double delayBeforeSort);

private:
    void SortThisColumnDishes(int column);
    Routine CheckStatusAndExecute(Dishes dishList);
};

}  // namespace pelora
