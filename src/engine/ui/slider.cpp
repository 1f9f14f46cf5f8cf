/*
 * Maps a pointer position along the track to a value and shows it through the anchors of the fill
 * and the handle. Pressing and dragging both go through Follow into SetValue.
 */
#include "engine/ui/slider.h"

namespace pelora {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // With `minValue` above `maxValue` this settles on `minValue`, a case that std::clamp leaves
    // undefined.
    value_ = std::max(minValue, std::min(value, maxValue));
    const float x = Fraction();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {x, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({x, handle->AnchorMin().y}, {x, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Follow(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (State() == ControlState::Pressed) Follow(event.position);
}

void Slider::Follow(Vec2 screenPoint) {
    const Node& range = track ? *track : GetNode();
    const Rect rect = range.LocalRect();
    // A point 50 into a track 200 wide, with values from 0 to 10, gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, range.WorldToLocal(screenPoint).x)));
}

}  // namespace pelora
