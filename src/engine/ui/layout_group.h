#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace pelora {

/// Arranges the active children of its node, in their order. It anchors them at the top left and keeps their pivots.
class LayoutGroup : public LayoutController {
public:
    /// The room that the children need, padding included.
    virtual LayoutRequest Measure(Axis axis) const = 0;
    virtual bool ControlsChildSize(Axis axis) const = 0;

    /// Whether a group would arrange this child.
    static bool TakesPart(const Node& child);

    Padding padding;
    /// Where the children sit in spare room, given like an anchor: {0, 1} is top left, {0.5, 0.5} the middle.
    Vec2 alignment{0, 1};

protected:
    std::vector<Node*> Members() const;
    float InnerSize(Axis axis) const { return GetNode().Size()[axis] - padding.Total(axis); }

    /// How far from the left or top edge something of this length starts when it is aligned.
    float StartOffset(Axis axis, float length) const;

    /// `offset` runs from the left or top edge.
    static void Place(Node& child, Axis axis, float offset, float size);
};

/// What rows and columns share. Children keep their own size unless the group controls it; then each gets its
/// minimum, as much of its preferred size as there is room for, and a share of the rest by its flexible weight.
class LineLayoutGroup : public LayoutGroup {
public:
    LayoutRequest Measure(Axis axis) const override;
    bool ControlsChildSize(Axis axis) const override { return axis == kAxisX ? controlWidth : controlHeight; }
    void SetLayoutHorizontal() override { Arrange(kAxisX); }
    void SetLayoutVertical() override { Arrange(kAxisY); }

    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    /// Makes every child flexible. One whose size is not controlled is aligned in its share of the room.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LineLayoutGroup(Axis direction) : direction_(direction) {}

private:
    std::vector<LayoutRequest> Requests(const std::vector<Node*>& members, Axis axis) const;
    LayoutRequest Combine(const std::vector<LayoutRequest>& requests, Axis axis) const;
    void Arrange(Axis axis);

    Axis direction_;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(kAxisX) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(kAxisY) {}
};

/// Cells of one size, filled line by line.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutRequest Measure(Axis axis) const override;
    bool ControlsChildSize(Axis /*axis*/) const override { return true; }
    void SetLayoutHorizontal() override { SetCellsAlongAxis(kAxisX); }
    void SetLayoutVertical() override { SetCellsAlongAxis(kAxisY); }

    /// The horizontal pass only sizes the cells; the vertical one, which knows both sizes of the grid, places them.
    void SetCellsAlongAxis(Axis axis);

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    /// The direction of a line.
    Axis startAxis = kAxisX;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    /// Whether a short last line is aligned by itself, rather than starting flush with the full ones.
    virtual bool AlignsEachLine() const { return false; }

private:
    int CellsPerLine(int count) const;
    int CellsThatFit(Axis axis) const;
    float Span(Axis axis, int cells) const;
    void PlaceCell(Node& cell, Axis axis, int index, int count) const;
};

}  // namespace pelora
