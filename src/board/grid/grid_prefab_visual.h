#pragma once

#include <map>

#include "board/grid/map.h"
#include "engine/core/template.h"
#include "engine/graphics/sprite_renderer.h"

namespace pelora {

/// The look of one board cell: it flashes when a booster hits it, and lights up as a target.
class TileFlash : public Component {
public:
    /// Lies over the cell, and is clear between flashes.
    Handle<SpriteRenderer> flashSprite;
    Handle<SpriteRenderer> highlightSprite;
    float flashTime = 0.25f;

    /// Does nothing while the board is hidden.
    void CallTileFlash();

    void OnDisable() override { flashSprite->color.a = 0; }
};

/// Puts a node on every cell of the board.
class GridPrefabVisual : public Component {
public:
    Template pfGridPrefabVisualNode;

    void Setup(const MapGrid& grid);
    Node* GetVisualNodeAt(Cell cell) const;

    void Flash(const MapCells& cells) const;
    /// Lights these cells, and no others.
    void Highlight(const MapCells& cells) const;

private:
    std::map<Cell, Handle<Node>> visualNodes_;
};

/// A developer's aid: outlines each cell, and keeps a label on it that says whether it is occupied.
void ShowGridDebug(MapGrid& grid, Node& parent);

}  // namespace pelora
