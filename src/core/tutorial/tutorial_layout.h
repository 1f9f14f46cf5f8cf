#pragma once

#include "engine/core/node.h"

namespace pelora {

/// The manager, on a root of its own, with the mask, the hand and the skip button over all popups.
void BuildTutorialManager(Node& root);

/// Registers "TutorialDialog" and "TutorialInstruction", for tutorials to name.
void RegisterTutorialWidgets();

}  // namespace pelora
