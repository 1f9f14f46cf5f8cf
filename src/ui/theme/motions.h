#pragma once

#include "ui/theme/placed.h"

// Small signs of life, on unscaled time. All but Twinkles rest a few seconds after their node is activated.

namespace pelora::theme {

/// Floats a thing, which has been placed, this far up and back down.
void Bob(Node& node, float height);

/// Swells a thing by this share of its size, and lets it sink back.
void Breathe(Node& node, float swell = 0.04f);

/// A streak of light that crosses its area twice. It covers its parent until it is given a size.
Placed<Node> Glint(Node& parent);

/// Sparkles that come and go in an area.
Placed<Node> Twinkles(Node& parent, Vec2 area);

}  // namespace pelora::theme
