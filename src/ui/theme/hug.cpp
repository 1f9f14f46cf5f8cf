#include "ui/theme/hug.h"

#include "engine/text/label.h"
#include "engine/ui/layout_group.h"

namespace pelora::theme {
namespace {

const LayoutGroup* GroupThatPlaces(const Node& node) {
    return node.Parent() && LayoutGroup::TakesPart(node) ? node.Parent()->Get<LayoutGroup>() : nullptr;
}

/// What the other members of a row keep for themselves. Those that hug could still give way, so they count for nothing.
float WidthOfNeighbors(const Node& node, const HorizontalLayoutGroup& row) {
    float width = 0;
    for (const Node* other : row.GetNode().Children()) {
        if (other == &node || !LayoutGroup::TakesPart(*other)) continue;
        width += row.spacing + (Hug::Sizes(*other, kAxisX) ? 0 : other->Size().x);
    }
    return width;
}

/// How wide a node may get inside the nearest ancestor that has a width of its own.
float RoomFor(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return kScreenSize.x;

    const LayoutGroup* group = GroupThatPlaces(node);
    const bool parentIsAPoint = !Hug::Sizes(*parent, kAxisX) && parent->Size().x <= 0;
    float room = parentIsAPoint || Hug::Sizes(*parent, kAxisX) ? RoomFor(*parent) : parent->Size().x;
    if (!group) return room;

    room -= group->padding.Total(kAxisX);
    if (const auto* row = dynamic_cast<const HorizontalLayoutGroup*>(group)) room -= WidthOfNeighbors(node, *row);
    return room;
}

}  // namespace

bool Hug::Sizes(const Node& node, Axis axis) {
    const Hug* hug = node.Get<Hug>();
    const LayoutGroup* group = GroupThatPlaces(node);
    return hug && hug->follows_[axis] && !(group && group->ControlsChildSize(axis));
}

void Hug::Release(Node& node, Axis axis) {
    if (Hug* hug = node.Get<Hug>()) hug->follows_[axis] = false;
}

void Hug::Fit(Node& node, Axis axis) {
    if (!Sizes(node, axis)) return;
    // A group measures its members by their present sizes, so they come first.
    for (Node* child : node.Children()) Fit(*child, axis);

    Vec2 size = node.SizeDelta();
    size[axis] = Layout::Measure(node, axis).preferred;
    if (node.Get<Label>()) {
        // Without the spare unit, rounding could wrap or shrink a text that just fits.
        size[axis] = std::ceil(size[axis]) + 1;
        if (axis == kAxisX) size.x = std::min(size.x, std::max(RoomFor(node), 1.0f));
    }
    node.SetSizeDelta(size);
}

}  // namespace pelora::theme
