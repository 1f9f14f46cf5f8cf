/*
 * Does the work of placing and styling on plain nodes: anchors, sizes, alignment, color, backing
 * and padding. Whoever sets a position or size here must first take it away from what would
 * overwrite it, so nodes are withdrawn from their parent's layout group, or released from their
 * hug, before the new values are written.
 */
#include "ui/theme/placed.h"

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "ui/theme/hug.h"

namespace pelora::theme::placing {
namespace {

void LeaveFlow(Node& node) {
    // The parent's group must already exist when the node is pinned or filled, or the node stays
    // in the flow.
    if (node.Parent() && node.Parent()->Get<LayoutGroup>()) node.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

}  // namespace

void Pin(Node& node, Vec2 anchor, Vec2 pivot, Vec2 offset) {
    LeaveFlow(node);
    // Read before the anchors move and written back after, since a stretched node's size depends
    // on its anchors.
    const Vec2 size = node.Size();
    node.SetAnchor(anchor);
    node.SetPivot(pivot);
    node.SetSize(size);
    node.SetAnchoredPosition(offset);
}

void Fill(Node& node, Padding margin) {
    LeaveFlow(node);
    Hug::Release(node, kAxisX);
    Hug::Release(node, kAxisY);
    node.SetAnchors(kBottomLeft, kTopRight);
    // Margins count inwards, so right and top change sign; a negative margin sticks out of the
    // parent.
    node.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void SetLength(Node& node, Axis axis, float length) {
    Hug::Release(node, axis);
    // It must stop stretching along this axis, or the length would change again with the parent's.
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    // Anchors of 0 and 1 both become 0.5, while a pair that is already equal stays put. The other
    // axis keeps its anchors and size.
    min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
    Vec2 delta = node.SizeDelta();
    delta[axis] = length;
    node.SetAnchors(min, max);
    node.SetSizeDelta(delta);
}

void Align(Node& node, Vec2 side) {
    // On a node with both a group and a label, the group is aligned and the label is left alone.
    if (auto* group = node.Get<LayoutGroup>()) {
        group->alignment = side;
        return;
    }
    TextStyle& style = node.Require<Label>().style;
    // Exactly 0 and 1 are the sides; anything between them, such as 0.5, is the center.
    style.align = side.x == 0 ? TextAlign::Left : side.x == 1 ? TextAlign::Right : TextAlign::Center;
    style.verticalAlign = side.y == 0   ? VerticalAlign::Bottom
                          : side.y == 1 ? VerticalAlign::Top
                                        : VerticalAlign::Middle;
}

void Tint(Node& node, Color color) {
    node.Require<Graphic>().color = color;
}

void Back(Node& node, Sprite sprite) {
    node.GetOrAdd<Image>().sprite = std::move(sprite);
}

void Pad(Node& node, Padding padding) {
    node.Require<LayoutGroup>().padding = padding;
}

}  // namespace pelora::theme::placing
