#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace pelora {

class ScrollView;

namespace ScrollRectExtensions {

/// Scrolls until the target lies at the viewport's origin, or the content at its end. A duration of 0 jumps there.
void SmoothScrollTo(ScrollView& scrollView, const Node& target, float duration = 0.5f);
/// Where it ends does not depend on the offset or the axis.
inline void SmoothScrollTo(ScrollView& scrollView, const Node& target, Vec2 /*offset*/, Vec2 /*fixedAxis*/,
                           float duration = 0.5f) {
    SmoothScrollTo(scrollView, target, duration);
}

/// Does nothing when the content has no such child.
void SmoothScrollTo(ScrollView& scrollView, std::string_view childName, float duration = 0.5f);

}  // namespace ScrollRectExtensions
}  // namespace pelora
