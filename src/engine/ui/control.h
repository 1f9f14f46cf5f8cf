#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/input/handlers.h"

namespace pelora {

enum class ControlState { Normal, Pressed, Disabled };

/// Something that the player presses. It has no look of its own: a theme follows `onStateChanged`. The pointer must
/// have something to hit, on the node or below it: a graphic or a `HitArea`.
class Control : public Component, public PressHandler {
public:
    /// A control that is not interactable still keeps presses from what lies behind it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    ControlState State() const;

    bool AcceptsPress() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

    Event<ControlState> onStateChanged;

private:
    void Change(bool interactable, int presses);

    bool interactable_ = true;
    int presses_ = 0;
};

}  // namespace pelora
