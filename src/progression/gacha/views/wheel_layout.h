#pragma once

#include "progression/gacha/views/ui_spin.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// A wheel, 800 across, with a segment for each prize of `detail`, a pointer and its sounds, all wired to `view`,
/// whose node must lie above it. Each prize pops up over the hub when it has been won.
Placed<Node> PrizeWheel(Node& parent, UISpin& view, const SpinDetail& detail);

}  // namespace pelora::theme
