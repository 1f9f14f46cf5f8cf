#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "board/rules/cell.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace pelora {

/// A rectangle of cells laid out in the world, with a gap between columns. A T is made from the grid and its
/// coordinates, and stays where it is until it is replaced. Outside the grid there are no cells.
template <class T>
class Grid {
public:
    Grid(GridShape shape, float cellSize, float cellSpacing, Vec2 originPosition)
        : shape_(shape), cellSize_(cellSize), pitch_(cellSize + cellSpacing, cellSize), origin_(originPosition) {
        for (const Cell cell : shape.Cells()) cells_.push_back(std::make_unique<T>(*this, cell.x, cell.y));
    }
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    GridShape Shape() const { return shape_; }
    int GetWidth() const { return shape_.width; }
    int GetHeight() const { return shape_.height; }
    float GetCellSize() const { return cellSize_; }

    /// Measured from the origin, and without the gaps.
    Vec2 GetGridCenterPoint() const { return Vec2(shape_.width, shape_.height) * cellSize_ / 2.0f; }

    /// The cell's lower left corner.
    Vec2 GetWorldPosition(Cell cell) const { return origin_ + pitch_ * Vec2(cell.x, cell.y); }
    Vec2 GetCellCenter(Cell cell) const { return GetWorldPosition(cell) + cellSize_ / 2; }
    /// May lie outside the grid. A gap belongs to the cell on its left.
    Cell GetXY(Vec2 worldPosition) const {
        const Vec2i cell = glm::floor((worldPosition - origin_) / pitch_);
        return {cell.x, cell.y};
    }

    T* GetGridTile(Cell cell) const { return shape_.Contains(cell) ? cells_[IndexOf(cell)].get() : nullptr; }
    T* GetGridTile(std::same_as<Vec2> auto worldPosition) const { return GetGridTile(GetXY(worldPosition)); }

    void SetGridTile(Cell cell, std::unique_ptr<T> value) {
        if (!shape_.Contains(cell)) return;
        cells_[IndexOf(cell)] = std::move(value);
        TriggerGridTileChanged(cell);
    }
    void SetGridTile(std::same_as<Vec2> auto worldPosition, std::unique_ptr<T> value) {
        SetGridTile(GetXY(worldPosition), std::move(value));
    }
    /// Those of the cells that exist, in the given order.
    std::vector<T*> Tiles(const std::vector<Cell>& cells) const {
        std::vector<T*> tiles;
        for (const Cell cell : cells) {
            if (T* tile = GetGridTile(cell)) tiles.push_back(tile);
        }
        return tiles;
    }
    /// In scan order.
    std::vector<T*> Tiles() const { return Tiles(shape_.Cells()); }

    /// In the orders of `GridShape`.
    std::vector<T*> GetNeighbors4(Cell cell) const { return Tiles(shape_.Neighbors4(cell)); }
    std::vector<T*> GetNeighbors8(Cell cell) const { return Tiles(shape_.Neighbors8(cell)); }

    /// The cell's whole row from the left, and its whole column from the bottom.
    std::pair<std::vector<T*>, std::vector<T*>> GetFullCrossNeighbors(Cell cell) const {
        return {Tiles(shape_.Row(cell.y)), Tiles(shape_.Column(cell.x))};
    }

    void TriggerGridTileChanged(Cell cell) const { OnGridValueChanged(cell); }
    Event<Cell> OnGridValueChanged;

private:
    int IndexOf(Cell cell) const { return cell.y + cell.x * shape_.height; }

    GridShape shape_;
    float cellSize_;
    Vec2 pitch_;
    Vec2 origin_;
    std::vector<std::unique_ptr<T>> cells_;
};

}  // namespace pelora
