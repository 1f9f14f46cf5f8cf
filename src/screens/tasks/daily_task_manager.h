#pragma once

#include <cstdint>

#include "definitions/game/actions.h"
#include "definitions/records/ids.h"

/// Turns what happens in the game into the actions that daily tasks count, from the level at which those begin.
namespace pelora::DailyTaskManager {

/// Read from the remote configuration once in a run.
int LevelUnlock();
bool IsTaskActive();
/// Starts every quest group that is renewed on time, unless the player holds this one already.
void ActiveFeature(QuestGroupId questGroupId);

void DoDailyTaskAction(const ActionData& action, std::int64_t value);
void DoDailyTaskIngameCombo(int combo);
void DoDailyTaskWinLevel();
/// Counts at any level, for that quest is the only record that today's coins have been taken.
void DoDailyTaskGetFreeCoin();

/// Whether a booster has been used in this level.
void UseBoosterFlag();
void ResetUsingBoosterFlag();

}  // namespace pelora::DailyTaskManager
