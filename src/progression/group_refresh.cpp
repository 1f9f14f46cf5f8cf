/*
 * Wraps the server calls of a refresh timer so that a failure ends in a log entry and false
 * instead of an exception, and looks up the layer that content is drawn from.
 */
#include "progression/group_refresh.h"

#include "definitions/layers/layer_asset.h"
#include "engine/core/log.h"
#include "engine/data/calendar.h"
#include "userdata/profile/user_data.h"

namespace pelora::GroupRefresh {

Task<bool> IsDue(SynchronizableTime& timer, PeriodConfig period, BaseUserData& owner) {
    try {
        co_await timer.GetTime(UserData::UserId());
        if (co_await timer.BringBack(UserData::UserId(), period)) owner.Save();
        // Compared only after the timer has been fetched and brought back, and due from the very
        // moment it names. A caller cannot tell a false here from a failure.
        co_return timer.LocalTime() <= Calendar::Ins().Now();
    } catch (const std::exception& error) {
        Log::Error("A refresh time could not be read: {}", error.what());
    }
    co_return false;
}

Task<bool> MoveOn(SynchronizableTime& timer, PeriodConfig period) {
    try {
        co_await timer.UpdateTime(UserData::UserId(), period);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("A refresh time could not be moved: {}", error.what());
    }
    co_return false;
}

int LayerInForce(const LayeredAsset& asset) {
    const LayerDetail* layer = asset.GetActiveLayer();
    return layer ? layer->id : kNoId;
}

}  // namespace pelora::GroupRefresh
