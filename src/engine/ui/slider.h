#pragma once

#include "engine/ui/control.h"

namespace pelora {

/// A value chosen by pressing or dragging along a horizontal track.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return value_; }
    /// Clamps to the range, and raises `onValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// From 0 at `minValue` to 1 at `maxValue`.
    float Fraction() const { return InverseLerp(minValue, maxValue, value_); }

    void OnEnable() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float DragThreshold() const override { return 0; }

    float minValue = 0;
    float maxValue = 1;

    /// The width that stands for the whole range; the slider's own node when empty.
    Handle<Node> track;
    /// Optional children of the track. The fill's right anchor and both of the handle's follow the value.
    Handle<Node> fill;
    Handle<Node> handle;

    Event<float> onValueChanged;

private:
    void Follow(Vec2 screenPoint);

    float value_ = 0;
};

}  // namespace pelora
