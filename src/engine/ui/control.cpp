#include "engine/ui/control.h"

#include "engine/graphics/canvas_group.h"

namespace pelora {

void Control::SetInteractable(bool interactable) {
    Change(interactable, presses_);
}

ControlState Control::State() const {
    if (!interactable_) return ControlState::Disabled;
    return presses_ > 0 ? ControlState::Pressed : ControlState::Normal;
}

bool Control::AcceptsPress() const {
    return interactable_ && ActiveAndEnabled() && CanvasGroup::IsInteractable(GetNode());
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    Change(interactable_, presses_ + 1);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    Change(interactable_, std::max(0, presses_ - 1));
}

void Control::OnDisable() {
    Change(interactable_, 0);
}

void Control::Change(bool interactable, int presses) {
    const ControlState before = State();
    interactable_ = interactable;
    presses_ = presses;
    if (State() != before) onStateChanged(State());
}

}  // namespace pelora
