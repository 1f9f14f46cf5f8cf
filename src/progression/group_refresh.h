#pragma once

#include <vector>

#include "definitions/records/limits.h"
#include "foundation/helpers/list_ext.h"
#include "userdata/synchronizable_time.h"

/// What the refreshes of quest groups and of offer groups have in common.
namespace pelora::GroupRefresh {

/// Brings the player's timer up to date. A failure of the server is logged, and the timer then counts as not due.
Task<bool> IsDue(SynchronizableTime& timer);

/// Moves the player's timer a period ahead. A failure of the server is logged, and leaves it where it is.
Task<> MoveOn(SynchronizableTime& timer, PeriodConfig period);

/// All that are `showAlways`, however many, and then others at random until there are `limit`.
template <class Detail>
std::vector<const Detail*> Draw(std::vector<const Detail*> candidates, int limit) {
    auto drawn = ListExt::RemoveAll(candidates, [](const Detail* detail) { return detail->showAlways; });
    while (std::ssize(drawn) < limit && !candidates.empty()) drawn.push_back(ListExt::PopRandom(candidates));
    return drawn;
}

}  // namespace pelora::GroupRefresh
