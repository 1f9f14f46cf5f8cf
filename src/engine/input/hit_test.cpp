/*
 * Finds the node that a screen point hits, and the point at which a given node could be tapped.
 * The hit test walks the scene from its roots, handing the transform and canvas depth down, and
 * keeps the front-most node that catches the point. The tap search narrows a node to its visible
 * part, then runs that same hit test on sample points, following the handler lookup that a press
 * uses.
 */
#include "engine/input/hit_test.h"

#include <optional>

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/mask.h"
#include "engine/input/handlers.h"

namespace pelora {
namespace {

/// Walks the scene in drawing order and remembers the front-most node that catches a point.
class HitWalk {
public:
    explicit HitWalk(Vec2 point) : point_(point) {}

    Node* Run() {
        for (const auto& root : SceneRoot().AllChildren()) Visit(*root, {}, std::nullopt);
        return front_;
    }

private:
    /// A canvas's order, then its place in the hierarchy.
    using Depth = std::pair<int, int>;

    void Visit(Node& node, const Affine& parentToWorld, std::optional<Depth> depth) {
        const Vec2 scale = node.LocalScale();
        if (!node.ActiveInHierarchy() || node.Doomed() || scale.x == 0 || scale.y == 0) return;
        const Affine toWorld = parentToWorld * node.LocalTransform();
        const Vec2 local = toWorld.Inverse().Point(point_);

        bool caught = false;
        for (const auto& component : node.AllComponents()) {
            if (!component->ActiveAndEnabled()) continue;
            // Leaving here drops the node and its whole subtree, even if an earlier component
            // caught the point, because `front_` is set only after the loop.
            if (Excludes(*component, local)) return;
            // The depth holds for this node and all below it, until a nested canvas replaces it.
            // Canvases met with orders 0, 1, 0 get {0, 1}, {1, 2} and {0, 3}: the second is in
            // front, then the third.
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) depth = {canvas->order, ++canvases_};
            caught = caught || Catches(*component, local);
        }
        // Equality counts, so on one canvas a later node beats an earlier one and a child beats
        // its parent. An empty `frontDepth_` compares below any depth, and a node outside every
        // canvas is never taken.
        if (caught && depth && depth >= frontDepth_) {
            front_ = &node;
            frontDepth_ = depth;
        }
        for (const auto& child : node.AllChildren()) Visit(*child, toWorld, depth);
    }

    bool Excludes(const Component& component, Vec2 local) const {
        if (const auto* filter = dynamic_cast<const HitFilter*>(&component)) return filter->LetsThrough(point_);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->blocksRaycasts;
        return dynamic_cast<const Mask*>(&component) && !component.GetNode().LocalRect().Contains(local);
    }

    static bool Catches(const Component& component, Vec2 local) {
        if (const auto* area = dynamic_cast<const HitArea*>(&component)) {
            const Rect rect = component.GetNode().LocalRect();
            return Rect{rect.min - area->margin, rect.max + area->margin}.Contains(local);
        }
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        return graphic && graphic->raycastTarget && graphic->Covers(local);
    }

    Vec2 point_;
    int canvases_ = 0;
    Node* front_ = nullptr;
    std::optional<Depth> frontDepth_;
};

/// What the screen, the masks and the groups above a node leave to be seen of it.
Rect VisibleRect(const Node& node) {
    if (!node.ActiveInHierarchy() || node.Doomed() || !Canvas::Of(node)) return {};
    Rect rect = node.WorldRect().Intersection({{0, 0}, kScreenSize});
    // Starts at the node itself, whose own mask and group count as well.
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->Enabled() && group->alpha <= 0) return {};
        const auto* mask = above->Get<Mask>();
        if (mask && mask->Enabled()) rect = rect.Intersection(above->WorldRect());
    }
    return rect;
}

bool RefusesPresses(Node& node) {
    const Receivers<PressHandler> receivers(&node);
    // `Receivers` lists enabled handlers only. A node that has a press handler but is not the
    // receiver would see its press go to an ancestor or to nobody.
    if (node.Get<PressHandler>() && receivers.node.Get() != &node) return true;
    return receivers.node &&
           std::ranges::none_of(receivers.handlers, [](const auto& handler) { return handler->AcceptsPress(); });
}

/// Whether a press that hits `hit` counts as one on `node`.
bool Reaches(Node* hit, Node& node) {
    if (!hit) return false;
    // With no press handler from the node upwards, the hit must land within the node. Otherwise it
    // is enough that both lead to the same receiver, so a label counts as tapped when its button's
    // background is hit.
    const Handle<Node> receiver = Receivers<PressHandler>(&node).node;
    if (!receiver) return hit->IsWithin(node);
    return Receivers<PressHandler>(hit).node == receiver;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    // What reaches beyond the screen is hidden by the letterbox.
    return Rect{{0, 0}, kScreenSize}.Contains(screenPoint) ? HitWalk(screenPoint).Run() : nullptr;
}

std::string TapSpot::Why() const {
    switch (obstacle) {
        case Obstacle::None: return {};
        case Obstacle::Hidden: return "hidden";
        case Obstacle::Disabled: return "disabled";
        case Obstacle::Covered: break;
    }
    return cover ? "covered by " + cover->Name() : "covered";
}

TapSpot FindTapSpot(Node& node) {
    const Rect visible = VisibleRect(node);
    if (visible.Empty()) return {TapSpot::Obstacle::Hidden};
    if (RefusesPresses(node)) return {TapSpot::Obstacle::Disabled};

    constexpr float kFractions[] = {0.5f, 0.15f, 0.85f};
    // The middle row comes first: in a visible area from (100, 200) to (300, 300), the points
    // start with (200, 250), (130, 250) and (270, 250).
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = visible.At({x, y});
            if (Reaches(HitTest(point), node)) return {.point = point};
        }
    }
    // If nothing at all catches the pointer in the middle, there is no cover to name, and the node
    // is reported as disabled.
    Node* cover = HitTest(visible.Center());
    return {cover ? TapSpot::Obstacle::Covered : TapSpot::Obstacle::Disabled, visible.Center(), cover};
}

}  // namespace pelora
