#pragma once

#include "ui/theme/buttons.h"

namespace pelora {

/// The popup and the cell of each task.
void RegisterDailyTaskTemplates();

/// Locks a side button of the home page until the daily tasks begin, and gives it their badge.
void DressDailyTaskButton(theme::PlacedButton button);

}  // namespace pelora
