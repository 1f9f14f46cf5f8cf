#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/input/input_event.h"

// A component takes part in input by also deriving from these interfaces. A pointer goes to the front-most thing it
// hits, and from there up the tree to the first node with an enabled handler of the kind. Whoever hears of the start
// of a press or a drag also hears of its end, even when disabled meanwhile.

namespace pelora {

/// One pointer on its way from press to release. Positions are on the screen.
struct PointerEvent {
    int pointerId = kMousePointer;
    Vec2 position{};
    Vec2 pressPosition{};
    /// The way since the last drag event; for the start of a drag and its first step, since the press.
    Vec2 delta{};
    /// The pointer was taken away rather than lifted, as when the window loses the focus.
    bool cancelled = false;
};

/// Hears presses. When a drag begins on another node, the press ends there and then, without a click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows `OnPointerUp` when the pointer was lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// A handler that answers false swallows presses without hearing of them.
    virtual bool AcceptsPress() const { return true; }

protected:
    ~PressHandler() = default;
};

/// Hears drags.
class DragHandler {
public:
    /// At the press, whether or not a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    /// How far a pointer must stray before it drags, so that a shaky tap is still a tap.
    virtual float DragThreshold() const { return 20; }

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel.
class WheelHandler {
public:
    virtual void OnWheel(const WheelInput& wheel) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hears the keyboard while it has the focus (`Input::SetFocus`).
class KeyboardHandler {
public:
    virtual void OnKey(KeyboardKey key) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

/// Cuts holes for the pointer into its node and all below it, as an overlay with a cut-out needs.
class HitFilter {
public:
    virtual bool LetsThrough(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

/// Makes its node's rectangle catch the pointer although nothing is drawn there.
class HitArea final : public Component {
public:
    /// Reaches this far beyond the rectangle, for a control smaller than a finger.
    float margin = 0;
};

}  // namespace pelora
