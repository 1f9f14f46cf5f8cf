#pragma once

#include "engine/graphics/visual.h"

namespace pelora {

/// Hides whatever of its node and the nodes below it lies outside the node's rectangle.
class Mask : public Visual {
public:
    /// Whether a screen point lies inside every enabled mask at and above a node.
    static bool Shows(const Node& node, Vec2 screenPoint);

    Role GetRole() const override { return Role::Modifies; }
    void Modify(Painter& painter) const override;
};

}  // namespace pelora
