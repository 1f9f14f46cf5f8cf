#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/date_time.h"
#include "engine/routines/task.h"

/// The player's refresh timers as the server keeps them, by owner key and id. The server answers in seconds from its
/// present to a timer's end, and each task gives that end on the device's clock, counted from the moment its call went
/// out and not from when the answer came: the server cannot have measured before then, so an end may come early by
/// the call's way there but never late, and a midnight that the server names is that midnight. A call that fails,
/// fails its task.
namespace pelora::SyncDate {

/// Pushes of one kind and key that are made within 0.05 s travel in one call, which tells the server how long each
/// of them waited ("ages", in seconds beside "ids" and "values"), so that each counts from when it was made. One that
/// the answer leaves out is due at once.
Task<DateTime> PushSeconds(std::string key, int id, int seconds);
Task<DateTime> PushDays(std::string key, int id, int day);

/// Each is sent at once, and gives a second before the call when the answer has no value.
Task<DateTime> PushWeek(std::string key, int id, int week);
Task<DateTime> PushMonth(std::string key, int id, int month);
Task<DateTime> Get(std::string key, int id);

/// Every timer of the key. A failure is logged and gives none, which is not the same as having no timers.
Task<std::optional<std::map<int, DateTime>>> Gets(std::string key);

Task<> Delete(std::string key);

}  // namespace pelora::SyncDate
