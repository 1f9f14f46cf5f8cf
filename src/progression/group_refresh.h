#pragma once

#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/records/limits.h"
#include "foundation/helpers/list_ext.h"
#include "userdata/base_user_data.h"
#include "userdata/synchronizable_time.h"

/// What the refreshes of quest groups, offer groups, shops and online rewards have in common.
namespace pelora::GroupRefresh {

/// Brings the player's timer up to date, and back within `period` of now if a clock that ran ahead left it further,
/// which `owner` then keeps at once. A failure of the server is logged, and the timer then counts as not due.
Task<bool> IsDue(SynchronizableTime& timer, PeriodConfig period, BaseUserData& owner);

/// Moves the player's timer a period ahead. A failure of the server is logged, leaves it where it is, and answers
/// false.
Task<bool> MoveOn(SynchronizableTime& timer, PeriodConfig period);

/// The id of the layer that a draw made now takes its content from, or `kNoId`.
int LayerInForce(const LayeredAsset& asset);

/// Adds candidates at random, none twice, until there are `limit`.
template <class Detail>
std::vector<const Detail*> TopUp(std::vector<const Detail*> drawn, std::vector<const Detail*> candidates, int limit) {
    while (std::ssize(drawn) < limit && !candidates.empty()) drawn.push_back(ListExt::PopRandom(candidates));
    return drawn;
}

/// All that are `showAlways`, however many, and then others at random until there are `limit`.
template <class Detail>
std::vector<const Detail*> Draw(std::vector<const Detail*> candidates, int limit) {
    const auto fixed = ListExt::RemoveAll(candidates, [](const Detail* detail) { return detail->showAlways; });
    return TopUp(fixed, std::move(candidates), limit);
}

/// One at random for each `slot`, in the order in which the slots first occur.
template <class Detail>
std::vector<const Detail*> DrawOnePerSlot(const std::vector<const Detail*>& candidates) {
    std::vector<const Detail*> drawn;
    for (const auto& [slot, rivals] : ListExt::ToListMap(candidates, &Detail::slot)) {
        drawn.push_back(ListExt::Random(rivals));
    }
    return drawn;
}

}  // namespace pelora::GroupRefresh
