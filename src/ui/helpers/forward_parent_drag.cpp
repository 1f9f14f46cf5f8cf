/*
 * Decides at the start of a drag whether a component keeps it or its parent handler gets it, and
 * holds to that until the drag ends. RouteToParent carries the decision from OnBeginDrag or
 * HandOver to the later events.
 */
#include "ui/helpers/forward_parent_drag.h"

#include <utility>

#include "engine/input/hit_test.h"

namespace pelora {

void ForwardParentDrag::FindAndStoreNestedParent() {
    const Receivers<DragHandler> nearest(transform_->Parent());
    parent_ = nearest.handlers.empty() ? nullptr : nearest.handlers.front();
    // Set even when no handler was found, so that the search is not repeated.
    cachedParent_ = true;
}

void ForwardParentDrag::OnInitializePotentialDrag(const PointerEvent& event) {
    if (!cachedParent_) FindAndStoreNestedParent();
    if (parent_) parent_->OnInitializePotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.delta);
    RouteToParent = false;
    // With Horizontal alone set, a delta of (3, 8) goes to the parent, while (8, 3) stays.
    if ((!Horizontal && way.x > way.y) || (!Vertical && way.x < way.y)) HandOver(event);
}

void ForwardParentDrag::OnDrag(const PointerEvent& event) {
    if (RouteToParent && parent_) parent_->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(RouteToParent, false) && parent_) parent_->OnEndDrag(event);
}

void ForwardParentDrag::HandOver(const PointerEvent& event) {
    RouteToParent = true;
    if (parent_) parent_->OnBeginDrag(event);
}

}  // namespace pelora
