/*
 * Builds the nodes that other theme code fills: plain boxes, hugging columns, rows and grids, and
 * scrolling areas. The three layout groups come from one template, which gives a new child a `Hug`
 * and the group. Scroll areas and lists share a second path: a masked viewport is put below the
 * component's node, and a content node is then hung in it and handed to the view. `ScrollArea` and
 * `ListArea` create the component first and leave the rest to the `Mount` functions, which work on
 * an existing component.
 */
#include "ui/theme/containers.h"

#include "engine/graphics/mask.h"
#include "ui/theme/hug.h"

namespace pelora::theme {
namespace {

template <class Group>
Placed<Group> HuggingGroup(Node& parent, std::string name, float spacing) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Hug>();
    auto& group = node.Add<Group>();
    // Converts to whatever type the group declares for its spacing, so that one template serves
    // all three groups.
    group.spacing = decltype(group.spacing)(spacing);
    return Place(group).Align(kCenter);
}

Node& Viewport(Node& area) {
    Node& viewport = Box(area, "Viewport");
    viewport.Add<Mask>();
    viewport.Add<HitArea>();
    return viewport;
}

/// The content spans the viewport across the direction of scrolling, and starts at the top or left.
void HangContent(ScrollView& view, Node& content, Axis direction) {
    const bool vertical = direction == kAxisY;
    // Across the scroll the anchors below set the size, so a hug must not write it again. Along
    // the scroll the hug stays, and the content grows with its members. A node without a hug, such
    // as a list's content, is left as it is.
    Hug::Release(content, vertical ? kAxisX : kAxisY);
    content.SetName("Content");
    content.SetAnchors(vertical ? kTopLeft : kBottomLeft, vertical ? kTopRight : kTopLeft);
    content.SetPivot(vertical ? kTop : kLeft);
    // Scrolling to an item measures from the viewport's origin, which must be where the content starts.
    content.Parent()->SetPivot(content.Pivot());
    view.content = content;
    view.vertical = vertical;
    view.horizontal = !vertical;
}

}  // namespace

Placed<Node> Box(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    return Place(node);
}

Placed<VerticalLayoutGroup> Column(Node& parent, float spacing) {
    return HuggingGroup<VerticalLayoutGroup>(parent, "Column", spacing);
}

Placed<HorizontalLayoutGroup> Row(Node& parent, float spacing) {
    return HuggingGroup<HorizontalLayoutGroup>(parent, "Row", spacing);
}

Placed<GridLayoutGroup> Tiles(Node& parent, int columns, Vec2 cellSize, float spacing) {
    auto grid = HuggingGroup<GridLayoutGroup>(parent, "Grid", spacing);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = cellSize;
    return grid;
}

Placed<Node> Spacer(Node& parent, float length) {
    const bool inRow = parent.Get<HorizontalLayoutGroup>() != nullptr;
    // A length of 40 gives 40 by 0 in a row, and 0 by 40 in a column or any other parent.
    return Box(parent, "Spacer").Size(inRow ? length : 0, inRow ? 0 : length);
}

Placed<ScrollView> ScrollArea(Node& parent, float spacing, Axis direction) {
    auto& view = Box(parent, "ScrollArea").Add<ScrollView>();
    MountArea(view, spacing, direction);
    return Place(view);
}

void MountArea(ScrollView& view, float spacing, Axis direction) {
    Node& viewport = Viewport(view.GetNode());
    HangContent(view, direction == kAxisY ? Column(viewport, spacing).GetNode() : Row(viewport, spacing).GetNode(),
                direction);
}

Placed<VirtualList> ListArea(Node& parent, Template item, float spacing) {
    auto& list = Box(parent, "ListArea").Add<VirtualList>();
    list.itemTemplate = std::move(item);
    list.spacing = spacing;
    MountList(list);
    return Place(list);
}

void MountList(VirtualList& list) {
    // The direction is read from the list, so `vertical` must be set before this call. The content
    // is a plain node, without the group and hug that a scroll area's content has.
    HangContent(list, Viewport(list.GetNode()).AddChild("Content"), list.vertical ? kAxisY : kAxisX);
}

}  // namespace pelora::theme
