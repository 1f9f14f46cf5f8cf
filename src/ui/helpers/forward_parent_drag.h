#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/input/handlers.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pelora {

/// Hands the drags that a component has no use for to the nearest drag handler above it. The component shows it each
/// of its drag events first, and leaves a gesture alone while `RouteToParent` is set.
class ForwardParentDrag {
public:
    explicit ForwardParentDrag(Node& transform) : transform_(transform) {}

    void FindAndStoreNestedParent();

    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    /// Gives up the rest of a gesture; for the parent it begins with this event.
    void HandOver(const PointerEvent& event);

    bool RouteToParent = false;
    /// The directions that the component keeps. It also keeps an exact diagonal.
    bool Horizontal = true;
    bool Vertical = false;

private:
    Handle<Node> transform_;
    Handle<DragHandler> parent_;
    bool cachedParent_ = false;
};

/// A scroll view or virtual list that lets swipes across its direction through to what it is in, such as a pager.
template <std::derived_from<ScrollView> Scroller>
class NestedScroll : public Scroller {
public:
    void OnCreate() override {
        Scroller::OnCreate();
        forwardDrag_.emplace(this->GetNode());
        forwardDrag_->Horizontal = this->horizontal;
        forwardDrag_->Vertical = this->vertical;
    }

    void OnInitializePotentialDrag(const PointerEvent& event) override {
        forwardDrag_->OnInitializePotentialDrag(event);
        Scroller::OnInitializePotentialDrag(event);
    }

    void OnBeginDrag(const PointerEvent& event) override {
        if (pointer_) return;
        pointer_ = event.pointerId;
        forwardDrag_->OnBeginDrag(event);
        if (!forwardDrag_->RouteToParent) Scroller::OnBeginDrag(event);
    }

    void OnDrag(const PointerEvent& event) override {
        if (pointer_ != event.pointerId) return;
        forwardDrag_->RouteToParent ? forwardDrag_->OnDrag(event) : Scroller::OnDrag(event);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (pointer_ != event.pointerId) return;
        pointer_.reset();
        forwardDrag_->RouteToParent ? forwardDrag_->OnEndDrag(event) : Scroller::OnEndDrag(event);
    }

private:
    std::optional<ForwardParentDrag> forwardDrag_;
    /// A second finger must not reroute the gesture of the first.
    std::optional<int> pointer_;
};

using ScrollRectExt = NestedScroll<ScrollView>;

}  // namespace pelora
