/*
 * Follows the first touch from frame to frame and raises events for it. OnUpdate holds back
 * touches over the interface, and ListenTouch picks the handler by phase; isTouched_ lets moves
 * and releases through only after a press was accepted. Follow turns a screen point into event
 * data, measured from touchPosition_, or gives nothing when the followed surface is not under it.
 */
#include "foundation/scene/touch_handler.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"

namespace pelora {
namespace {

constexpr Vec2 kPlaneSize{40, 40};
constexpr float kShortestMove = 1e-5f;

}  // namespace

void TouchPlane::OnCreate() {
    GetNode().Add<BoxCollider>(kPlaneSize).priority = std::numeric_limits<int>::min();
}

Camera* TouchHandler::GetCamera() {
    // The camera is looked up only while the handle is empty, so changing the settings has no
    // effect as long as the camera found earlier exists.
    if (!camera_) camera_ = useMainCamera || camera.empty() ? Camera::Main() : Camera::Named(camera);
    return camera_.Get();
}

bool TouchHandler::IsPointerOverUIElement() {
    const std::optional<Touch> touch = Input::Ins().FirstTouch();
    return Input::Ins().PointerOverUI() || (touch && touch->phase == TouchPhase::Began && HitTest(touch->position));
}

void TouchHandler::OnUpdate() {
    if (ignorePointerOverUI || !IsPointerOverUIElement()) ListenTouch();
}

void TouchHandler::ListenTouch() {
    const std::optional<Touch> touch = Input::Ins().FirstTouch();
    // GetCamera also fills camera_, which the handlers below dereference without a check.
    if (!touch || !GetCamera()) return;
    if (touch->phase == TouchPhase::Began) {
        drag_ = false;
        HandleTouchDown(touch->position);
    } else if (isTouched_ && touch->phase == TouchPhase::Moved) {
        HandleTouchMoved(touch->position);
    } else if (isTouched_ && touch->phase == TouchPhase::Ended) {
        HandleTouchEnded(touch->position);
    }
}

void TouchHandler::HandleTouchDown(Vec2 screenPoint) {
    const Node& touched = TouchedObject();
    // Only colliders on the touched object's own layer compete, so one on another layer cannot
    // block the press.
    const Collider* hit = PickFront(*camera_, screenPoint, MaskOfLayer(touched.Layer()));
    if (!freeTouch && (!hit || &hit->GetNode() != &touched)) return;

    const Vec2 ray = camera_->ScreenToWorld(screenPoint);
    touchPoint_ = screenPoint;
    // A free press measures from the object: with it at x = 2, a press at 5 and a move to 6 give a
    // delta of 4. Otherwise the delta starts at the pressed point and would be 1.
    touchPosition_ = freeTouch ? touched.Position() : ray;
    isTouched_ = true;
    onTouchBegan({.touchPoint = screenPoint, .position = touched.Position(), .deltaTranslation = {}, .ray = ray});
    TouchPlane::Ins().GetNode().SetPosition(touchPosition_);
}

void TouchHandler::HandleTouchMoved(Vec2 screenPoint) {
    // A finger that rests does not count as dragging, so its release is still a click.
    if (glm::distance(screenPoint, touchPoint_) < kShortestMove) return;
    touchPoint_ = screenPoint;
    drag_ = true;
    const std::optional<TouchData> data = Follow(screenPoint);
    // Off the surface touchPosition_ stays as it is, so the next move that lands there carries the
    // whole distance.
    if (!data) return;
    touchPosition_ = data->position;
    onTouchMoved(*data);
}

void TouchHandler::HandleTouchEnded(Vec2 screenPoint) {
    const std::optional<TouchData> data = Follow(screenPoint);
    if (!data) return;
    onTouchEnded(*data);
    isTouched_ = false;
    if (drag_) return;
    onClick(*data);
    clickEvent();
}

std::optional<TouchHandler::TouchData> TouchHandler::Follow(Vec2 screenPoint) const {
    const Node& surface = usePlane ? TouchPlane::Ins().GetNode() : TouchedObject();
    const auto onSurface = [&](const Collider* hit) { return &hit->GetNode() == &surface; };
    // Looks at all colliders under the point and not just the front one, so an object that covers
    // the surface does not interrupt the drag.
    if (std::ranges::none_of(PickAll(*camera_, screenPoint), onSurface)) return std::nullopt;

    const Vec2 point = camera_->ScreenToWorld(screenPoint);
    return TouchData{screenPoint, point, (point - touchPosition_) * sensitive, point};
}

}  // namespace pelora
