/*
 * Asks the backend for the running season and turns its remaining seconds into a local end time.
 */
#include "cloud/functions/sync_arena.h"

#include "cloud/functions/function_call.h"
#include "engine/data/calendar.h"

namespace pelora::SyncArena {

Task<std::optional<ArenaInfo>> GetArena() {
    detail::TraceCall("SyncArena - GetArena");
    // Read before the call goes out, so the time that the answer takes does not move the season's
    // end later.
    const DateTime asked = Calendar::Ins().Now();
    const Json answer = co_await detail::CallForObject("arena-get", nullptr);
    const Json* season = answer.Find("season");
    const Json* seconds = answer.Find("seconds");
    if (!season || !seconds) co_return std::nullopt;
    co_return ArenaInfo{detail::AsNumber(*season).AsInt(), detail::EndOf(asked, detail::AsNumber(*seconds).AsDouble())};
}

}  // namespace pelora::SyncArena
