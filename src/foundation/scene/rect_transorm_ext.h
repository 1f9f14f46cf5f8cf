#pragma once

#include "engine/core/node.h"

namespace pelora {

class Camera;

/// The usual ways to anchor a rectangle in its parent.
namespace RectTransormExt {

/// Puts the pivot and both anchors on one point: `TopLeft(node, size, anchorPosition)`.
struct PointPreset {
    Vec2 point;

    void operator()(Node& rect, Vec2 size = {}, Vec2 anchorPosition = {}) const;
};

inline constexpr PointPreset TopLeft{{0, 1}};
inline constexpr PointPreset TopCenter{{0.5f, 1}};
inline constexpr PointPreset TopRight{{1, 1}};
inline constexpr PointPreset MidLeft{{0, 0.5f}};
inline constexpr PointPreset MidCenter{{0.5f, 0.5f}};
inline constexpr PointPreset MidRight{{1, 0.5f}};
inline constexpr PointPreset BottomLeft{{0, 0}};
inline constexpr PointPreset BottomCenter{{0.5f, 0}};
inline constexpr PointPreset BottomRight{{1, 0}};

/// The stretching presets also reset the scale.
void FitParent(Node& rect, Vec2 size = {}, Vec2 anchorPosition = {});
void MidStretch(Node& rect, float height = 10, float posY = 0);
void TopStretch(Node& rect, float height = 10, float posY = 0);
void BottomStretch(Node& rect, float height = 10, float posY = 0);
/// A column along the left edge that extends to the right.
void RightStretch(Node& rect, float width = 30, float posX = 0);

/// Where `rect` appears on the screen, in the local space of `target`. A node under a canvas has no camera.
Vec2 ConvertToPositionOfTarget(const Node& rect, const Camera* camera, const Node& target, const Camera* targetCamera);

}  // namespace RectTransormExt
}  // namespace pelora
