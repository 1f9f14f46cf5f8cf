/*
 * Turns the device's safe area into anchors for a panel, and lets children undo that. SafeArea
 * compares the area in each update, applies a changed one and then raises onApplied, on which
 * InvertSafeArea works out its offsets from the panel's new anchors.
 */
#include "ui/helpers/safe_area.h"

#include "engine/graphics/display.h"

namespace pelora {
namespace {

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

Rect SafeArea::GetSafeArea() {
    return Display::Ins().SafeArea();
}

void SafeArea::SetApplyTop(bool apply) {
    applyTop_ = apply;
    // Refresh would do nothing here, as the area itself has not changed.
    ForceRefresh();
}

void SafeArea::SetApplyBottom(bool apply) {
    applyBottom_ = apply;
    ForceRefresh();
}

void SafeArea::Refresh() {
    if (GetSafeArea() != lastSafeArea_) ForceRefresh();
}

void SafeArea::ForceRefresh() {
    const Rect area = GetSafeArea();
    // Leaves the anchors and lastSafeArea_ as they were, so a later Refresh tries again.
    if (!IsFinite(area.min) || !IsFinite(area.max)) return;
    ApplySafeArea(area);
    onApplied();
}

void SafeArea::ApplySafeArea(Rect area) {
    constexpr float kTolerance = 1e-6f;
    lastSafeArea_ = area;
    // On a screen 2000 high, an area from 100 to 1900 gives anchors of 0.05 and 0.95.
    const Vec2 min{conformX ? area.min.x / kScreenSize.x : 0, conformY ? area.min.y / kScreenSize.y : 0};
    const Vec2 max{conformX ? area.max.x / kScreenSize.x : 1, conformY ? area.max.y / kScreenSize.y : 1};
    applyingSafeArea_ = std::abs(min.y) > kTolerance || std::abs(max.y - 1) > kTolerance;
    GetNode().SetAnchors(applyBottom_ ? min : Vec2{0, 0}, applyTop_ ? max : Vec2{1, 1});
}

void InvertSafeArea::OnCreate() {
    if (!ParentSafeArea) ParentSafeArea = GetNode().FindInParents<SafeArea>();
}

void InvertSafeArea::OnFirstFrame() {
    if (!ParentSafeArea) return;
    ParentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
    // The area may have been applied before this subscribed.
    Apply();
}

void InvertSafeArea::Apply() {
    Node& node = GetNode();
    const Node& panel = ParentSafeArea->GetNode();
    // Works back from the panel to the whole screen: a height of 1800 over an anchor span of 0.9
    // gives 2000. The anchors of 0.05 and 0.95 then lead to offsets of -100 and 100.
    const Vec2 screen = panel.Size() / (panel.AnchorMax() - panel.AnchorMin());

    if (useNormal) node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets(ParentSafeArea->ApplyBottom() ? -panel.AnchorMin() * screen : node.OffsetMin(),
                    ParentSafeArea->ApplyTop() ? (1.0f - panel.AnchorMax()) * screen : node.OffsetMax());
    if (!useNormal) node.SetSizeDelta(node.SizeDelta() + Vec2{node.Size().y, 0});
}

}  // namespace pelora
