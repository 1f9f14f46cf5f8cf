#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"

namespace pelora {

/// A control point of a spline.
class Point : public Component {
public:
    /// Its place in the world, with fresh noise on the axes that have it.
    Vec2 GetPosition() const;
    float Distance(const Point& point) const { return glm::distance(GetNode().Position(), point.GetNode().Position()); }

    bool useNoise = false;
    float noiseRadius = 0;
    bool noiseX = false;
    bool noiseY = false;
};

/// A smooth line through the active points below its node. Segment i runs from point i to the next.
class CatmullRomSpline : public Component {
public:
    /// Collected on first use.
    const std::vector<Handle<Node>>& ControlPoints();

    /// The steps in a segment.
    int MaxStep() const { return static_cast<int>(1 / resolution); }
    /// -1 after the last point of a spline that does not loop.
    int GetNextIdx(int idx);
    /// Without a loop the outermost points only steer, so the first segment and the last two have no positions.
    std::optional<Vec2> GetPosition(int idx, float t);

    bool isLooping = true;
    float resolution = 0.2f;

private:
    std::vector<Handle<Node>> controlPoints_;
};

/// Moves its node along a spline, easing towards one step after another.
class CatmullRomSplineController : public Component {
public:
    enum class UpdateType { Update, LateUpdate, FixedStep };

    void SetCatmullRomSpline(CatmullRomSpline& spline);

    /// None without a spline, and at the end of one that does not loop.
    std::optional<Vec2> Target() const { return target_; }
    void UpdateTarget();
    void UpdatePosition(float seconds);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// The greatest speed, in world units a second.
    float speed = 10;
    float smoothTime = 1;
    Handle<CatmullRomSpline> catmullRomSpline;
    UpdateType updateType = UpdateType::Update;

private:
    int maxStep_ = 1;
    int idx_ = 0;
    int step_ = 0;
    std::optional<Vec2> target_;
    Vec2 vel_{};
    float unspentSeconds_ = 0;
};

}  // namespace pelora
