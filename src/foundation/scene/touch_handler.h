#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "foundation/singleton_mono.h"

namespace pelora {

class Camera;

/// An invisible sheet behind everything, moved under each press, on which a drag can be followed beyond its target.
class TouchPlane : public SingletonMono<TouchPlane> {
public:
    void OnCreate() override;
};

/// Turns the first touch into press, move, release and click events on an object with a collider.
class TouchHandler : public Component {
public:
    struct TouchData {
        /// On the screen.
        Vec2 touchPoint;
        /// In the world: of the object for a press, else of the finger.
        Vec2 position;
        Vec2 deltaTranslation;
        /// The world point through which the camera's ray passes.
        Vec2 ray;
    };

    /// Accepts a press anywhere.
    bool freeTouch = false;
    /// Scales `deltaTranslation`.
    float sensitive = 1;
    /// The handler's own node when empty.
    Handle<Node> target;
    /// Follows moves and releases on the `TouchPlane` rather than on the target.
    bool usePlane = false;
    bool useMainCamera = true;
    /// The name of the camera to use in place of the main one.
    std::string camera;
    /// Handles touches that are over the interface too.
    bool ignorePointerOverUI = false;

    Event<const TouchData&> onTouchBegan;
    Event<const TouchData&> onTouchMoved;
    Event<const TouchData&> onTouchEnded;
    /// A release without a move raises `onClick`, then `clickEvent`.
    Event<const TouchData&> onClick;
    Event<> clickEvent;

    /// Whether the current press has moved.
    bool Drag() const { return drag_; }
    /// Null when there is no such camera; touches are then ignored.
    Camera* GetCamera();
    static bool IsPointerOverUIElement();

    void OnUpdate() override;

private:
    void ListenTouch();
    void HandleTouchDown(Vec2 screenPoint);
    void HandleTouchMoved(Vec2 screenPoint);
    void HandleTouchEnded(Vec2 screenPoint);
    Node& TouchedObject() const { return target ? *target : GetNode(); }
    std::optional<TouchData> Follow(Vec2 screenPoint) const;

    Handle<Camera> camera_;
    Vec2 touchPosition_{};
    Vec2 touchPoint_{};
    bool isTouched_ = false;
    bool drag_ = false;
};

}  // namespace pelora
