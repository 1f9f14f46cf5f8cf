#pragma once

#include "engine/graphics/display.h"
#include "engine/graphics/visual.h"

namespace pelora {

/// The root of a user interface. It sizes its node to the screen, so that world positions below it are screen
/// positions. What is below it is drawn in the order of the hierarchy. A canvas inside another leaves its node where it
/// is, and only lifts it out to its own order.
class Canvas : public Visual {
public:
    explicit Canvas(int order = 0) : order(order) {}

    /// The nearest canvas at or above a node, or null.
    static Canvas* Of(const Node& node);

    /// Window pixels to a layout unit.
    static float ScaleFactor() { return Display::Ins().CanvasScale(); }

    Role GetRole() const override { return Role::StartsCanvas; }
    std::optional<int> SortingOrder() const override { return order; }

    /// Higher is in front. A negative order is behind the world's sprites.
    int order;

    void OnCreate() override;
};

}  // namespace pelora
