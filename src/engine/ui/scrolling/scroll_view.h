#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/ui/layout.h"

namespace pelora {

/// Moves its content behind a viewport, by drag or wheel. The content glides on after a flick and springs back
/// when pulled past an end, both in unscaled time. Code may move the content freely, even during a drag.
///
/// The viewport usually carries a mask, and a `HitArea` so that the gaps between items can be dragged too.
/// Content smaller than the viewport rests where its pivot says: {0.5, 1} keeps a list at the top.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// The content's parent.
    Node& Viewport() const { return *content->Parent(); }

    /// 0 shows the left or bottom end and 1 the right or top end. Not clamped, neither when read nor when set.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kAxisY, position); }

    bool Dragging() const { return pointer_.has_value(); }
    /// Dragged, gliding or springing back.
    bool Moving() const { return Dragging() || velocity != Vec2{}; }
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const WheelInput& wheel) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Handle<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Without it the content stops dead at its ends.
    bool elastic = true;
    /// Whether the player can scroll at all, and whether by dragging. Code always can.
    bool scrollEnabled = true;
    bool dragEnabled = true;
    /// Of the content, in the viewport's units a second.
    Vec2 velocity{};

    /// Gives the normalised position, late in each frame in which the content has moved or been resized.
    Event<Vec2> onValueChanged;

protected:
    /// Just before `onValueChanged`.
    virtual void OnScrolled() {}
    /// The player has started to drag, or turned the wheel.
    virtual void OnPlayerTookOver() {}

private:
    /// The content's anchored positions at which it shows its two ends.
    Rect Range() const;
    bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
    void TrackVelocity(float seconds);
    void Glide(float seconds);

    std::optional<int> pointer_;
    Vec2 draggedThisFrame_{};
    Vec2 reportedPosition_{};
    std::optional<Rect> reportedRange_;
};

}  // namespace pelora
