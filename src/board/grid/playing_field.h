#pragma once

#include "board/grid/grid_prefab_visual.h"
#include "board/grid/map.h"
#include "board/rules/placement.h"
#include "board/rules/random_below.h"
#include "engine/graphics/camera.h"

namespace pelora {

/// The two grids and where they lie: it answers questions about the board and the tray, and fits the camera to them.
class PlayingField : public Component {
public:
    PlayingField(Vec2 originPos, Vec2 originPosTray, float trayCellSpacing);

    MapGrid grid;
    MapGrid playerTrayGrid;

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
    PlayerPlacedDishController* GetPlayerPlacedDishController(PlayerDishType condition) const;
    /// A gift box counts as something in the tray.
    bool CheckIfPlayerDishesAreEmpty() const;
    bool IsOutOfSpace() const;

    /// Each also destroys what has left its cell but is still on show.
    void DestroyLevel() const;
    void DestroyPlayerDishes() const;
};

/// The game's random source, in the form that the rules take.
RandomBelow GameRandom();

}  // namespace pelora
