#pragma once

#include "engine/core/math.h"

namespace pelora {

/// The node layers on which the board looks for colliders. Taps reach both, drags only the first.
inline constexpr int kDragLayer = 8;
inline constexpr int kClickLayer = 9;

/// What a component beside a collider implements to be dragged or tapped on the playing field. Positions are on the
/// screen.
class ICustomDragHandler {
public:
    virtual void OnBeginDrag(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnEndDrag(Vec2 /*position*/) {}
    virtual void OnClick(Vec2 /*position*/) {}

protected:
    ~ICustomDragHandler() = default;
};

}  // namespace pelora
