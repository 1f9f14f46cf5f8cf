/*
 * Holds the rectangle tests for touches and masks, and the questions that depend on a node's
 * ancestors, which share one walk from the node up to the root.
 */
#include "engine/graphics/graphic.h"

#include "engine/core/node.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/mask.h"

namespace pelora {
namespace {

/// Whether every enabled `T` at and above a node passes a test.
template <class T>
bool AllAbove(const Node& node, auto passes) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const T* component = at->Get<T>();
        // A missing or disabled component counts as passing, so a node with none above it gets
        // true. `std::invoke` accepts both the lambda and the pointers to members used below.
        if (component && component->Enabled() && !std::invoke(passes, *component)) return false;
    }
    return true;
}

}  // namespace

bool Graphic::Covers(Vec2 localPoint) const {
    return GetNode().LocalRect().Contains(localPoint);
}

bool Mask::Shows(const Node& node, Vec2 screenPoint) {
    return AllAbove<Mask>(node, [screenPoint](const Mask& mask) {
        // Under a canvas, screen positions are world positions, so the point converts directly.
        return mask.GetNode().LocalRect().Contains(mask.GetNode().WorldToLocal(screenPoint));
    });
}

void Mask::Modify(Painter& painter) const {
    painter.Clip(GetNode().LocalRect());
}

bool CanvasGroup::IsInteractable(const Node& node) {
    return AllAbove<CanvasGroup>(node, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycasts(const Node& node) {
    return AllAbove<CanvasGroup>(node, &CanvasGroup::blocksRaycasts);
}

}  // namespace pelora
