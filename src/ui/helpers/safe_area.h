#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace pelora {

/// Anchors its node to the part of the screen that no notch or system bar covers. Its parent covers the screen.
class SafeArea : public Component {
public:
    static Rect GetSafeArea();

    bool ApplyTop() const { return applyTop_; }
    bool ApplyBottom() const { return applyBottom_; }
    /// The top goes with the right side, and the bottom with the left.
    void SetApplyTop(bool apply);
    void SetApplyBottom(bool apply);

    /// Whether the area last applied trims the top or the bottom.
    bool ApplyingSafeArea() const { return applyingSafeArea_; }

    /// Follows the device's area when that has changed.
    void Refresh();
    void ForceRefresh();
    void ApplySafeArea(Rect area);

    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    bool conformX = true;
    bool conformY = true;
    Event<> onApplied;

private:
    bool applyTop_ = true;
    bool applyBottom_ = true;
    bool applyingSafeArea_ = false;
    Rect lastSafeArea_;
};

/// Lets a child of a safe area reach back out to the edges of the screen, as a background must.
class InvertSafeArea : public Component {
public:
    void Apply();

    void OnCreate() override;
    void OnFirstFrame() override;

    /// Stretches over the parent first. Without it the node keeps its anchors, and is widened by its own height.
    bool useNormal = false;
    /// The nearest one above, unless the layout names another.
    Handle<SafeArea> ParentSafeArea;
};

}  // namespace pelora
