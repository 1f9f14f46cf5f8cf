#pragma once

#include <optional>

#include "engine/data/date_time.h"
#include "engine/routines/task.h"

namespace pelora {

struct ArenaInfo {
    int season = 0;
    /// In local time.
    DateTime nextSeasonTime;
};

namespace SyncArena {

/// The season that the server says is running; none when its answer lacks a value.
Task<std::optional<ArenaInfo>> GetArena();

}  // namespace SyncArena
}  // namespace pelora
