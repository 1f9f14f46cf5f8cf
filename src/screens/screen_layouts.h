#pragma once

#include "engine/core/node.h"

namespace pelora {

/// Each makes `root`, a root of the scene, that view.
void BuildMainView(Node& root);
void BuildIngameView(Node& root);

/// The popups of a run, and those of the settings and the rating.
void RegisterRunPopups();
void RegisterSettingPopups();

/// The part of a view that the ad banner leaves free.
Node& AddViewContent(Node& view);

}  // namespace pelora
