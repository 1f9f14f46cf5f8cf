#pragma once

#include "board/grid/grid_prefab_visual.h"
#include "board/grid/map.h"
#include "board/rules/random_below.h"
#include "engine/graphics/camera.h"

namespace pelora {

/// The two grids, what stands on them, and where they lie on the screen.
class PlayingField : public Component {
public:
    PlayingField(Vec2 originPos, Vec2 originPosTray, float trayCellSpacing);

    Map boardMap;
    Map playerTrayMap;
    MapGrid& grid = boardMap.GetGrid();
    MapGrid& playerTrayGrid = playerTrayMap.GetGrid();

    Handle<GridPrefabVisual> gridPrefabVisual;
    /// The parents of the board's dishes and of the tray's pieces.
    Handle<Node> gridParentTransform;
    Handle<Node> playerTrayParentTransform;
    Handle<Node> centerPoint;

    Handle<Camera> camera;
    /// Sized to fill the screen.
    Handle<SpriteRenderer> background;
    /// What must be seen of the world, and the part of the screen that it may take.
    Rect extent;
    Rect screenArea{{}, kScreenSize};

    void FitCamera() const;
    /// A point beyond the screen's lower right corner, where thrown dishes land.
    Vec2 OffScreen() const;

    Dishes CurrentDishesOnGridBoard() const { return DishesOn(grid.Tiles()); }
    Pieces PlayerDishes() const { return PiecesOn(playerTrayGrid.Tiles()); }

    /// Each also destroys what has left its cell but is still on show.
    void DestroyLevel() const;
    void DestroyPlayerDishes() const;
};

/// The game's random source, in the form that the rules take.
RandomBelow GameRandom();

}  // namespace pelora
