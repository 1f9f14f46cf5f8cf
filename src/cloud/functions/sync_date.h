#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/routines/task.h"

/// The player's refresh timers as the server keeps them, by owner key and id. Every answer is the number of seconds
/// from now to a timer's end; a call that fails, fails its task.
namespace pelora::SyncDate {

/// Pushes of one kind and key that are made within 0.05 s travel in one call. One that the answer leaves out gives 0.
Task<double> PushSeconds(std::string key, int id, int seconds);
Task<double> PushDays(std::string key, int id, int day);

/// Each is sent at once, and gives -1 when the answer has no value.
Task<double> PushWeek(std::string key, int id, int week);
Task<double> PushMonth(std::string key, int id, int month);
Task<double> Get(std::string key, int id);

/// Every timer of the key. A failure is logged and gives none, which is not the same as having no timers.
Task<std::optional<std::map<int, double>>> Gets(std::string key);

Task<> Delete(std::string key);

}  // namespace pelora::SyncDate
