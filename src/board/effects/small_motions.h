#pragma once

#include <optional>

#include "engine/core/node.h"

namespace pelora {

/// Wanders from one random point to the next, without turning.
class RandomMovement : public Component {
public:
    /// The points are drawn this far round the centre, which by default is the board's.
    float range = 1;
    Handle<Node> centrePoint;
    /// Where it may go, measured from the centre. A point more than a unit outside is passed over.
    Rect walkable;
    float speed = 1;
    bool StopRotate = false;

    std::optional<Vec2> RandomPoint(Vec2 center) const;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { StopRotate = true; }

private:
    std::optional<Vec2> destination_;
    Vec2 velocity_{};
};

/// Turns its node's x axis towards a target.
class RotateToTarget : public Component {
public:
    float RotationSpeed = 1;
    Handle<Node> TargetTransform;

    void EnableRotate(bool value) { startRotate_ = value; }

    void OnEnable() override { startRotate_ = false; }
    void OnUpdate() override;

private:
    bool startRotate_ = false;
};

/// Lays a node's children out on a circle: the first straight above it, and the others anticlockwise.
struct CircleGroup {
    float radius = 2;
    /// Each child's up direction points away from the centre.
    bool isRotation = false;

    void Arrange(const Node& parent) const;
};

/// Gives its node the natural size of its image whenever it is enabled.
class SetNativeSizeImage : public Component {
public:
    void OnEnable() override;
};

}  // namespace pelora
