#pragma once

#include "board/grid/map.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"

namespace pelora {

enum class BoosterActionType {
    Shovel,
    GoldenShovel,
    PipingBag,
    Hammer,
    Pinwheel,
    Palette,
    Paintroller,
    Scissors,
    Oven,
    Glove,
    Paint,
    Eraser,
    Remove3,
    FlourBag,
};

/// What an effect is applied to. Each type reads only what it needs.
struct BoosterEffect {
    Dishes boardDishes;
    Pieces playerDishes;
    MapCells mapGridObjs;
    ColorType colorToPaint = ColorType::None;
};

/// Does to the dishes what a booster's tool appears to do. The waits here keep step with the tool's animation.
/// A dish that has left the board in the meantime is passed over.
class BoosterDishInteraction : public Component {
public:
    static BoosterDishInteraction& Ins();

    /// Lasts until the grids have their final contents.
    Routine DoAnimation(BoosterActionType type, double delay, BoosterEffect effect);

    /// Takes a dish off its cell and tosses it off the screen.
    static void ThrowOff(PlacedDishController& dish);

private:
    Routine Scoop(Dishes dishes);
    Routine Smash(Dishes dishes, double after, float shrinkSeconds);
    Routine Complete(Dishes dishes, double after);
    Routine CompletePieces(Pieces pieces);
    Routine CompletePiece(Handle<PlayerPlacedDishController> piece, double after);
    Routine DustWithFlour(Handle<PlayerPlacedDishController> piece);
    Routine Swap(MapGridObject* first, MapGridObject* second);
    Routine Erase(Dishes dishes);
};

}  // namespace pelora
