/*
 * Lays out rectangles by anchor presets and converts positions between nodes seen by different
 * cameras. Each preset ends in Place; the stretching ones get there through Stretch, which also
 * resets the scale.
 */
#include "foundation/scene/rect_transorm_ext.h"

#include "engine/graphics/camera.h"

namespace pelora::RectTransormExt {
namespace {

void Place(Node& rect, Rect anchors, Vec2 pivot, Vec2 size, Vec2 position) {
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void Stretch(Node& rect, Rect anchors, Vec2 pivot, Vec2 size, Vec2 position) {
    rect.SetLocalScale(1);
    Place(rect, anchors, pivot, size, position);
}

}  // namespace

void PointPreset::operator()(Node& rect, Vec2 size, Vec2 anchorPosition) const {
    Place(rect, {point, point}, point, size, anchorPosition);
}

void FitParent(Node& rect, Vec2 size, Vec2 anchorPosition) {
    constexpr float kNegligible = 1e-5f;
    // A size shorter than the threshold becomes exactly zero: {3e-6, 4e-6} has length 5e-6 and
    // counts as none.
    Stretch(rect, {{0, 0}, {1, 1}}, rect.Pivot(), glm::length(size) < kNegligible ? Vec2{} : size, anchorPosition);
}

void MidStretch(Node& rect, float height, float posY) {
    // The anchors run across the parent at half its height. The node keeps its own pivot here,
    // whereas the top, bottom and right variants replace it.
    Stretch(rect, {MidLeft.point, MidRight.point}, rect.Pivot(), {0, height}, {0, posY});
}

void TopStretch(Node& rect, float height, float posY) {
    Stretch(rect, {TopLeft.point, TopRight.point}, TopCenter.point, {0, height}, {0, posY});
}

void BottomStretch(Node& rect, float height, float posY) {
    Stretch(rect, {BottomLeft.point, BottomRight.point}, BottomCenter.point, {0, height}, {0, posY});
}

void RightStretch(Node& rect, float width, float posX) {
    Stretch(rect, {BottomLeft.point, TopLeft.point}, MidLeft.point, {width, 0}, {posX, 0});
}

Vec2 ConvertToPositionOfTarget(const Node& rect, const Camera* camera, const Node& target, const Camera* targetCamera) {
    // Without a camera, world and screen coordinates are taken to be the same; if both cameras are
    // null, this is just the target's WorldToLocal of the position.
    const Vec2 screenPoint = camera ? camera->WorldToScreen(rect.Position()) : rect.Position();
    return target.WorldToLocal(targetCamera ? targetCamera->ScreenToWorld(screenPoint) : screenPoint);
}

}  // namespace pelora::RectTransormExt
