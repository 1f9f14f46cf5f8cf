#include "engine/ui/button.h"

#include "engine/core/world.h"

namespace pelora {
namespace {

struct ButtonHook : PerWorld<ButtonHook> {
    Event<Button&, ButtonAction> onAction;
};

}  // namespace

void Button::Click() {
    if (!Interactable()) return;
    Guarded(onPlainClick);
    Report(onClick, ButtonAction::Click);
}

Event<Button&, ButtonAction>& Button::OnAnyAction() {
    return ButtonHook::Ins().onAction;
}

std::vector<Button*> Button::AllActive() {
    std::vector<Button*> buttons = SceneRoot().FindAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !button->ActiveAndEnabled(); });
    return buttons;
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Report(onPointerDown, ButtonAction::PointerDown);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    Report(onPointerUp, ButtonAction::PointerUp);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsPress()) Click();
}

void Button::Report(const Event<>& handlers, ButtonAction action) {
    Guarded(handlers);
    Guarded([&] { OnAnyAction()(*this, action); });
}

}  // namespace pelora
