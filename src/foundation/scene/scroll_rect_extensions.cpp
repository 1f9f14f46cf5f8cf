/*
 * Computes the local position of the content that brings a target to the viewport's origin, limits
 * it to the scrollable range and moves the content there. The overload that takes a name only
 * looks up the child and passes it on.
 */
#include "foundation/scene/scroll_rect_extensions.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "foundation/scene/scene_object_ext.h"

namespace pelora::ScrollRectExtensions {
namespace {

/// Content that is smaller than its viewport has inverted bounds, for which `std::clamp` is undefined.
float Limit(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

}  // namespace

void SmoothScrollTo(ScrollView& scrollView, const Node& target, float duration) {
    // Layout has to settle first, because the positions and sizes read below depend on it.
    Layout::Flush();
    Node& content = *scrollView.content;
    const Node& viewport = scrollView.Viewport();

    Vec2 position = viewport.WorldToLocal(content.Position()) - viewport.WorldToLocal(target.Position());
    if (const auto* row = content.Get<HorizontalLayoutGroup>()) position.x += row->padding.left;
    if (const auto* column = content.Get<VerticalLayoutGroup>()) position.y -= column->padding.top;

    const Vec2 overhang = content.Size() - viewport.Size();
    // The pivot splits the overhang into the two limits. Content of 1000 in a viewport of 400
    // overhangs by 600: a pivot of 1 allows 0 to 600, a pivot of 0 allows -600 to 0.
    const Vec2 upper = overhang * content.Pivot();
    for (const Axis axis : {kAxisX, kAxisY}) {
        position[axis] = Limit(position[axis], upper[axis] - overhang[axis], upper[axis]);
    }
    if (duration == 0) return content.SetLocalPosition(position);
    TweenMoveSnapped(content, position, duration);
}

void SmoothScrollTo(ScrollView& scrollView, std::string_view childName, float duration) {
    if (const Node* child = SceneObjectExt::Find(*scrollView.content, childName)) {
        SmoothScrollTo(scrollView, *child, duration);
    }
}

}  // namespace pelora::ScrollRectExtensions
