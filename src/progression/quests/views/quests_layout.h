#pragma once

#include "progression/quests/views/ui_quest.h"

namespace pelora {

inline constexpr char kQuestGroupPopup[] = "QuestGroupPopup";

void RegisterQuestTemplates();

/// Queues a popup with the quests, the countdown and the milestones of a group.
void ShowQuestGroup(QuestGroupId groupId);

/// Dresses the node of a quest's cell as a row, 820 by 220, and wires the cell's parts.
void DressQuestCell(UIQuest& cell);

/// Adds the drawer that reports the progress of quests, on a canvas of its own above the views and popups.
void AddQuestProgressDrawer(Node& scene);

}  // namespace pelora
