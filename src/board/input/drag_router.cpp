/*
 * Routes pointer events from the input catcher to handlers found by picking colliders. `Listen`
 * connects the events; a drag then picks its handler once, at the start, and keeps it until the
 * end, while each tap picks afresh. `TileClick` is one such handler, turning a tap into a board
 * cell for the boosters.
 */
#include "board/input/drag_router.h"

#include "board/boosters/booster_controller.h"
#include "board/game_manager.h"
#include "board/input/ui_input_handler.h"
#include "engine/graphics/camera.h"

namespace pelora {
namespace {

Handle<ICustomDragHandler> HandlerAt(Vec2 position, LayerMask layers) {
    const Camera* camera = Camera::Main();
    const Collider* hit = camera ? PickFront(*camera, position, layers) : nullptr;
    // Only the collider picked in front counts: if no handler sits beside it, nothing behind it is
    // tried.
    ICustomDragHandler* handler = hit ? hit->GetNode().Get<ICustomDragHandler>() : nullptr;
    // The interface is not a `Component`, so the handle is made with the node that carries it.
    return handler ? Handle(*handler, hit->GetNode()) : nullptr;
}

}  // namespace

void DragRouter::Listen(UIInputHandler& catcher) {
    catcher.OnBeginDragAction.Add(this, &DragRouter::OnBeginDragHandler);
    catcher.OnDragAction.Add(this, &DragRouter::OnDragHandler);
    catcher.OnEndDragAction.Add(this, &DragRouter::OnEndDragHandler);
    catcher.OnClickAction.Add(this, &DragRouter::OnClickHandler);
}

void DragRouter::OnBeginDragHandler(Vec2 position) {
    // A drag already held keeps its handler, and the new one is ignored.
    if (customDragHandler_) return;
    customDragHandler_ = HandlerAt(position, dragDropLayer);
    if (customDragHandler_) customDragHandler_->OnBeginDrag(position);
}

void DragRouter::OnDragHandler(Vec2 position) {
    if (customDragHandler_) customDragHandler_->OnDrag(position);
}

void DragRouter::OnEndDragHandler(Vec2 position) {
    // The member is emptied before the call, so the router is already free for another drag while
    // the handler finishes this one.
    if (const auto held = std::exchange(customDragHandler_, nullptr)) held->OnEndDrag(position);
}

void DragRouter::OnClickHandler(Vec2 position) {
    if (const auto tapped = HandlerAt(position, dragDropClickBoosterLayer)) tapped->OnClick(position);
}

// A drag under way is dropped without `OnEndDrag`; its later events find no handler and do
// nothing.
void DragRouter::OnDisable() {
    customDragHandler_ = nullptr;
    draggedPiece = nullptr;
}

// Not only while enabled: the board may still be hidden by one booster's overlay when the next one starts.
void TileClick::OnCreate() {
    GameManager::Ins().boosters->OnBoosterActionMultiTilesCalled.Add(
        *this, [this](bool picksCells) { tileCollider->SetEnabled(picksCells); });
}

void TileClick::OnClick(Vec2) {
    const GameManager& game = GameManager::Ins();
    // The cell comes from the node's own position, not from the tap, so the node must stand on a
    // board cell.
    game.boosters->PickCell(*game.Grid().GetGridTile(GetNode().Position()));
}

}  // namespace pelora
