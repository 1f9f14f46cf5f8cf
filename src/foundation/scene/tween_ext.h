#pragma once

#include "engine/tween/node_tweens.h"

/// Jumps along a smooth path from where a node is to a point of the world.
namespace pelora::TweenExt {

/// Through the half-way point, moved by the offset.
inline Tween DOJump3D(Node& transform, Vec2 target, float duration, Vec2 midPointOffset) {
    return TweenPath(transform, {Lerp(transform.Position(), target, 0.5f) + midPointOffset, target}, duration);
}

/// Through the half-way point, raised by `jumpPower`.
inline Tween DOJump3D(Node& transform, Vec2 target, float jumpPower, float duration) {
    return DOJump3D(transform, target, duration, Vec2{0, jumpPower});
}

/// Through the points at one and two thirds of the way, each moved by its offset.
inline Tween DOJump3D(Node& transform, Vec2 target, float duration, Vec2 midPointOffset1, Vec2 midPointOffset2) {
    const Vec2 start = transform.Position();
    const Vec2 third = (target - start) / 3.0f;
    return TweenPath(transform, {start + third + midPointOffset1, target - third + midPointOffset2, target}, duration);
}

}  // namespace pelora::TweenExt
