/*
 * Computes what rows, columns and grids ask for and places their children. Measure reports the
 * needs of a group to its parent or fitter, and the two layout passes then divide the size that
 * the node really got. Both start from Members, so a child that takes no part neither counts nor
 * moves. Offsets run from the left or top edge with padding included; Place alone turns them into
 * anchored positions, where y points up.
 */
#include "engine/ui/layout_group.h"

#include <limits>

namespace pelora {
namespace {

// The share of spare room that lies before the content. Since y points up, an alignment of 1 means
// the top and gives 0. For a pivot it is the distance from the leading edge, as a share of the
// size.
float LeadingShare(Vec2 alignment, Axis axis) {
    return axis == kAxisX ? alignment.x : 1 - alignment.y;
}

// Seven cells in lines of three give 9 / 3 = 3 lines. The divisor must be at least 1, and the sum
// must stay within an int.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

bool LayoutGroup::TakesPart(const Node& child) {
    // Looks at the child's own flag and not at its parents', so a group in an inactive tree can
    // still be laid out.
    if (!child.ActiveSelf() || child.Doomed()) return false;
    const auto* element = child.Get<LayoutElement>();
    return !element || !element->Enabled() || !element->ignoreLayout;
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = GetNode().Children();
    std::erase_if(members, [](const Node* child) { return !TakesPart(*child); });
    return members;
}

// With an inner size of 100, a left padding of 10 and centring, a length of 60 starts at 30. A
// length of 140 starts at -10 and so sticks out on both sides.
float LayoutGroup::StartOffset(Axis axis, float length) const {
    return padding.Leading(axis) + (InnerSize(axis) - length) * LeadingShare(alignment, axis);
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size) {
    // Read before the anchor changes, so that the other axis keeps its present size even in a
    // child that was stretched.
    Vec2 newSize = child.Size();
    newSize[axis] = size;
    child.SetAnchor({0, 1});
    child.SetSizeDelta(newSize);

    Vec2 position = child.AnchoredPosition();
    const float toPivot = offset + size * LeadingShare(child.Pivot(), axis);
    // An offset of 10 and a height of 40 with the pivot in the middle put y at -30.
    position[axis] = axis == kAxisX ? toPivot : -toPivot;
    child.SetAnchoredPosition(position);
}

LayoutRequest LineLayoutGroup::Measure(Axis axis) const {
    LayoutRequest total = Combine(Requests(Members(), axis), axis);
    total.min += padding.Total(axis);
    total.preferred += padding.Total(axis);
    return total;
}

std::vector<LayoutRequest> LineLayoutGroup::Requests(const std::vector<Node*>& members, Axis axis) const {
    const bool expand = axis == kAxisX ? expandWidth : expandHeight;
    std::vector<LayoutRequest> requests;
    for (const Node* child : members) {
        const float size = child->Size()[axis];
        // A child that keeps its own size asks for just that, as minimum and as preferred size, so
        // it cannot be squeezed.
        LayoutRequest request = ControlsChildSize(axis) ? Layout::Measure(*child, axis) : LayoutRequest{size, size};
        // A larger weight of the child's own stays: 3 remains 3, and 0 becomes 1.
        if (expand) request.flexible = std::max(request.flexible, 1.0f);
        requests.push_back(request);
    }
    return requests;
}

LayoutRequest LineLayoutGroup::Combine(const std::vector<LayoutRequest>& requests, Axis axis) const {
    const bool along = axis == direction_;
    const auto join = [&](float a, float b) { return along ? a + b : std::max(a, b); };
    // The check for empty matters, since the unsigned size less one would wrap around.
    const float gaps = along && !requests.empty() ? spacing * static_cast<float>(requests.size() - 1) : 0;

    // Two children of 50 and 30 with a spacing of 10 ask for 90 along the line and 50 across it.
    LayoutRequest total{gaps, gaps};
    for (const LayoutRequest& request : requests) {
        total = {join(total.min, request.min), join(total.preferred, request.preferred),
                 join(total.flexible, request.flexible)};
    }
    return total;
}

void LineLayoutGroup::Arrange(Axis axis) {
    const std::vector<Node*> members = Members();
    const std::vector<LayoutRequest> requests = Requests(members, axis);
    const float room = InnerSize(axis);
    const auto placeInSlot = [&](Node& child, float offset, float slot) {
        const float size = ControlsChildSize(axis) ? slot : child.Size()[axis];
        Place(child, axis, offset + (slot - size) * LeadingShare(alignment, axis), size);
    };

    if (axis != direction_) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto [min, preferred, flexible] = requests[i];
            // Across the line each child is on its own: a flexible one fills the room, another
            // takes its preferred size up to the room, and neither goes below its minimum.
            const float slot = std::max(min, flexible > 0 ? room : std::min(room, preferred));
            placeInSlot(*members[i], StartOffset(axis, slot), slot);
        }
        return;
    }

    const LayoutRequest total = Combine(requests, axis);
    // Two children with a minimum of 20 and a preferred size of 60, without spacing, total 40 and
    // 120. A room of 80 lies halfway, so each gets 40. In a room of 150 with weights 1 and 2, the
    // spare 30 makes them 70 and 80.
    const float granted = InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(0.0f, room - total.preferred);
    const float perWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // What overflows does so at the end, where a scroll view can reach it.
    float offset = StartOffset(axis, total.flexible > 0 ? room : room - spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto [min, preferred, flexible] = requests[i];
        const float slot = min + (preferred - min) * granted + flexible * perWeight;
        placeInSlot(*members[i], offset, slot);
        offset += slot + spacing;
    }
}

LayoutRequest GridLayoutGroup::Measure(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const int fixed = std::max(1, constraintCount);
    const auto room = [&](int cells) { return Span(axis, cells) + padding.Total(axis); };

    int cells = 0;
    if (constraint != Constraint::Flexible) {
        // True for the width under a fixed column count and for the height under a fixed row
        // count; the other axis follows from the number of children.
        const bool isFixed = (constraint == Constraint::FixedColumnCount) == (axis == kAxisX);
        cells = isFixed ? fixed : DivideRoundingUp(count, fixed);
    } else if (axis == kAxisY) {
        // Depends on the width that the node has now, so it holds only once the widths are
        // settled. The cap also keeps the unlimited result of CellsThatFit from overflowing the
        // rounding up.
        cells = DivideRoundingUp(count, std::min(CellsThatFit(kAxisX), std::max(count, 1)));
    } else {
        // Asks for at least one column and prefers a roughly square grid: seven cells prefer three
        // columns.
        return {room(1), room(std::max(1, static_cast<int>(std::ceil(std::sqrt(count)))))};
    }
    return {room(cells), room(cells)};
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    const std::vector<Node*> cells = Members();
    const int count = static_cast<int>(cells.size());
    if (axis == kAxisX) {
        for (Node* cell : cells) cell->SetSize(cellSize);
        return;
    }
    // With no cells `perLine` would be 0, and the division below would fail.
    if (count == 0) return;

    const Axis across = startAxis == kAxisX ? kAxisY : kAxisX;
    // Where eight would fit and there are three, the line counts as three long, so alignment
    // centres the cells that exist.
    const int perLine = std::min(CellsPerLine(count), count);
    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        // Seven cells in lines of three leave one on the last line. Its length is 1 if it is
        // aligned by itself, else 3, which keeps it in step with the lines before.
        const int length = AlignsEachLine() ? std::min(perLine, count - line * perLine) : perLine;
        PlaceCell(*cells[i], startAxis, i % perLine, length);
        PlaceCell(*cells[i], across, line, DivideRoundingUp(count, perLine));
    }
}

int GridLayoutGroup::CellsPerLine(int count) const {
    if (constraint == Constraint::Flexible) return CellsThatFit(startAxis);
    const int fixed = std::max(1, constraintCount);
    const bool fixesLineLength = (constraint == Constraint::FixedColumnCount) == (startAxis == kAxisX);
    // When the number of lines is fixed, the cells are spread over them: seven cells in two rows
    // give lines of four and three.
    return fixesLineLength ? fixed : DivideRoundingUp(count, fixed);
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
    constexpr float kRoundingSlack = 0.001f;
    const float pitch = cellSize[axis] + spacing[axis];
    if (pitch <= 0) return std::numeric_limits<int>::max();
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and a spacing of 10 is 330 / 110 = 3. The slack keeps a rounding error from making
    // that 2.
    return std::max(1, RoundToInt(std::floor((InnerSize(axis) + spacing[axis] + kRoundingSlack) / pitch)));
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayoutGroup::PlaceCell(Node& cell, Axis axis, int index, int count) const {
    // LowerRight mirrors both axes, UpperRight only the horizontal and LowerLeft only the vertical
    // one. Mirrored, index 0 of 3 takes place 2.
    const bool mirrored =
        startCorner == Corner::LowerRight || startCorner == (axis == kAxisX ? Corner::UpperRight : Corner::LowerLeft);
    const auto place = static_cast<float>(mirrored ? count - 1 - index : index);
    Place(cell, axis, StartOffset(axis, Span(axis, count)) + place * (cellSize[axis] + spacing[axis]), cellSize[axis]);
}

}  // namespace pelora
