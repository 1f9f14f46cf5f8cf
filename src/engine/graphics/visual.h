#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/painter.h"

namespace pelora {

/// A component that has a say in how a frame looks: it paints, or changes how the nodes below it are painted. The scene
/// is read afresh for every frame, so the look of a visual is plain public fields.
class Visual : public Component {
public:
    /// What the visual does with its node and the nodes below it.
    enum class Role { Paints, Modifies, GroupsInWorld, StartsCanvas };

    virtual Role GetRole() const { return Role::Paints; }

    /// Its place among the world's sprites, or among the canvases: higher is in front, and equals keep the order of the
    /// hierarchy. A painter that has none is drawn only under a canvas, where the hierarchy alone decides.
    virtual std::optional<int> SortingOrder() const { return std::nullopt; }

    /// Called for `Role::Paints`, in the node's own coordinates.
    virtual void Paint(Painter) const {}

    /// Called for `Role::Modifies`, before the node and its descendants are painted.
    virtual void Modify(Painter&) const {}
};

/// A visual that is tinted by one colour.
class Tinted : public Visual {
public:
    Color color;
};

/// Describes the current world's frame: the canvases of negative order, the world through the main camera, and then the
/// other canvases. It needs no window.
DrawList BuildDrawList();

}  // namespace pelora
