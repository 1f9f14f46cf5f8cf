/*
 * Draws the board cells' visual feedback, kept apart from the dishes. `Setup` must run first, as
 * it makes the node for each cell and files it under its coordinates; flashes and highlights then
 * find their nodes through that map. A separate debug overlay follows the grid's change event.
 */
#include "board/grid/grid_prefab_visual.h"

#include "board/board_look.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/text/label.h"

namespace pelora {

void TileFlash::CallTileFlash() {
    if (!ActiveAndEnabled()) return;
    // An earlier fade may still be running, and would go on changing the alpha beside the new one.
    KillTweens(*flashSprite);
    flashSprite->color.a = 1;
    // The fade belongs to the enabled span, and `OnDisable` clears the alpha, so a flash cut short
    // leaves nothing visible.
    TweenFade(*flashSprite, 0, flashTime).SetEase(Ease::Linear).OwnedBy(WhileEnabled());
}

void GridPrefabVisual::Setup(const MapGrid& grid) {
    for (const MapGridObject* cell : grid.Tiles()) {
        Node& node = Instantiate(pfGridPrefabVisualNode, GetNode());
        node.SetPosition(cell->Center());
        visualNodes_[cell->Place()] = node;
    }
}

Node* GridPrefabVisual::GetVisualNodeAt(Cell cell) const {
    const auto found = visualNodes_.find(cell);
    return found != visualNodes_.end() ? found->second.Get() : nullptr;
}

void GridPrefabVisual::Flash(const MapCells& cells) const {
    // The looked-up node is used unchecked, so these cells must be among those given to `Setup`.
    for (const MapGridObject* cell : cells) GetVisualNodeAt(cell->Place())->Require<TileFlash>().CallTileFlash();
}

void GridPrefabVisual::Highlight(const MapCells& cells) const {
    for (const auto& [place, node] : visualNodes_) {
        const bool lit = std::ranges::find(cells, place, &MapGridObject::Place) != cells.end();
        node->Require<TileFlash>().highlightSprite->SetEnabled(lit);
    }
}

void ShowGridDebug(MapGrid& grid, Node& parent) {
    for (const MapGridObject* cell : grid.Tiles()) {
        SpriteRenderer& outline = AddSprite(parent, "GridDebug", "board/cell_flash", DrawOrder::kCellMark);
        outline.color.a = 0.2f;
        outline.GetNode().SetPosition(cell->Center());
        Label& label = outline.GetNode().Add<Label>(cell->ToString(), TextStyle{.size = 32});
        label.worldOrder = DrawOrder::kText;
        // Each label hears the changes of every cell, hence the comparison.
        grid.OnGridValueChanged.Add(label, [&label, cell](Cell changed) {
            if (changed == cell->Place()) label.SetText(cell->ToString());
        });
    }
}

}  // namespace pelora
