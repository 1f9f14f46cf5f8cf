#pragma once

#include "board/input/custom_drag_handler.h"
#include "engine/input/collider.h"

namespace pelora {

class PlayerPlacedDishController;
class UIInputHandler;

/// Hands the player's drags and taps to the object of the playing field that is under the pointer.
class DragRouter : public Component {
public:
    LayerMask dragDropLayer = MaskOfLayer(kDragLayer);
    LayerMask dragDropClickBoosterLayer = MaskOfLayer(kDragLayer) | MaskOfLayer(kClickLayer);
    /// Set by a piece for as long as it is in the player's hand.
    Handle<PlayerPlacedDishController> draggedPiece;

    void Listen(UIInputHandler& catcher);

    void OnBeginDragHandler(Vec2 position);
    void OnDragHandler(Vec2 position);
    void OnEndDragHandler(Vec2 position);
    void OnClickHandler(Vec2 position);

    void OnDisable() override;

private:
    Handle<ICustomDragHandler> customDragHandler_;
};

/// The target of a whole board cell, for the boosters that pick several cells or empty ones. Its collider is on from
/// the start of such a booster until the start of another.
class TileClick : public Component, public ICustomDragHandler {
public:
    Handle<Collider> tileCollider;

    void OnCreate() override;
    void OnClick(Vec2 position) override;
};

}  // namespace pelora
