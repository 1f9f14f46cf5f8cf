/*
 * Finds the canvas a node belongs to, and fits a root canvas to the screen.
 */
#include "engine/graphics/canvas.h"

#include "engine/core/node.h"

namespace pelora {

Canvas* Canvas::Of(const Node& node) {
    return node.FindInParents<Canvas>();
}

void Canvas::OnCreate() {
    Node& node = GetNode();
    if (node.Parent() && Of(*node.Parent())) return;
    node.SetSize(kScreenSize);
    // Offsetting by the pivot puts the node's lower left corner at the origin.
    node.SetPosition(kScreenSize * node.Pivot());
}

}  // namespace pelora
