/*
 * Scalar and vector helpers for motion and angles, and the out-of-line parts of Affine. The angle
 * functions build on Repeat, and Rotated borrows the matrix of Affine::From so that both turn the
 * same way. SmoothDamp keeps its state in the caller's velocity, which must be passed back at the
 * next step.
 */
#include "engine/core/math.h"

#include <limits>

namespace pelora {

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping lets not-a-number through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on length itself: -1e-9 with length 360 gives 360, which becomes 0.
    // Not-a-number also fails the test and gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference wraps to 340, which becomes -20. A half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float left = (offset + drift) * decay;
    // The offset changed sign or reached zero, so the step ends on the target and the spring comes
    // to rest.
    if (left * offset <= 0) {
        velocity = 0;
        return to;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return to + left;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Vector(vector);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Each axis adds its absolute extent: a 4 by 2 rectangle turned by 90 degrees gets bounds of 2
    // by 4.
    const Vec2 size = glm::abs(x * rect.Width()) + glm::abs(y * rect.Height());
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Vector reads just the axes set above. With scale 2 and origin (6, 0) this gives (-3, 0), so
    // that 6 maps back to 0.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace pelora
