#pragma once

#include "platform/local/web/leaderboard_store.h"
#include "platform/local/web/web_services.h"

namespace pelora {

/// Serves the five reads and nine writes below "/leaderboard/". A write must be encrypted under the "formKey" of the
/// game's settings, which the service shares. A request that is malformed or wrongly keyed is answered with status 400
/// and changes nothing. A page has at most 200 rows, and its "maxRange" is the length of the whole list.
void RouteLeaderboardService(WebServices& services, LeaderboardStore& store);

}  // namespace pelora
