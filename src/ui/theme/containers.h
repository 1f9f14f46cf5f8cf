#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "engine/ui/scrolling/virtual_list.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// An empty node that covers its parent until it is given a size.
Placed<Node> Box(Node& parent, std::string name = "Box");

/// Their members keep their own sizes and are centred; hidden ones leave no hole. Each is as large as its content until
/// it is given a size.
Placed<VerticalLayoutGroup> Column(Node& parent, float spacing = 24);
Placed<HorizontalLayoutGroup> Row(Node& parent, float spacing = 24);

/// Gives every member the size of a cell.
Placed<GridLayoutGroup> Tiles(Node& parent, int columns, Vec2 cellSize, float spacing = 20);

/// Extra room in a row or column.
Placed<Node> Spacer(Node& parent, float length);

/// Covers its parent until it is given a size. Put things into `*area->content`: a column, or for `kAxisX` a row.
Placed<ScrollView> ScrollArea(Node& parent, float spacing = 20, Axis direction = kAxisY);

/// Builds the viewport and content of a scroll area below its node; for subclasses of `ScrollView`.
void MountArea(ScrollView& view, float spacing = 20, Axis direction = kAxisY);

/// Like a scroll area, but only the items in sight have nodes. Each is a copy of `item`, as high as its root.
Placed<VirtualList> ListArea(Node& parent, Template item, float spacing = 16);

/// Builds the viewport and content of a list below its node; for subclasses of `VirtualList`.
void MountList(VirtualList& list);

}  // namespace pelora::theme
