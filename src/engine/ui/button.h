#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace pelora {

enum class ButtonAction { Click, PointerDown, PointerUp };

/// A control that is clicked. A click raises `onPlainClick`, then `onClick`, then the global hook; an exception in
/// one of them is logged and the others still run.
class Button : public Control {
public:
    /// A whole click from code, as a tap makes it. Does nothing unless the button is interactable.
    void Click();

    /// Only the handlers of `onClick`, whatever state the button is in.
    void InvokeHandlers() const { onClick(); }

    /// `name`, or the node's name when that is empty.
    const std::string& Name() const { return name.empty() ? GetNode().Name() : name; }

    /// Hears what happens to every button.
    static Event<Button&, ButtonAction>& OnAnyAction();

    /// The enabled buttons of active nodes, in hierarchy order.
    static std::vector<Button*> AllActive();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// How the button is reported to the global hook's listeners.
    std::string category = "General";
    std::string name;

    /// The list for what the button does.
    Event<> onClick;
    /// For onlookers that must see a click before it has had any effect.
    Event<> onPlainClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

private:
    void Report(const Event<>& handlers, ButtonAction action);
};

}  // namespace pelora
