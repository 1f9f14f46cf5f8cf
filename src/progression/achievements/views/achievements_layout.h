#pragma once

#include "definitions/records/ids.h"

namespace pelora {

inline constexpr char kAchievementsPopup[] = "AchievementsPopup";

void RegisterAchievementTemplates();

/// Queues a popup with the achievements of a group.
void ShowAchievements(AchievementGroupId groupId);

}  // namespace pelora
