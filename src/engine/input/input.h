#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/pointer_router.h"

namespace pelora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as of this frame. The mouse is one while its main button is held.
struct Touch {
    int id = kMousePointer;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// The way since the last frame.
    Vec2 delta{};

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does. Events wait in a queue until the next frame starts; then they reach the handlers
/// (see handlers.h) and the state that can be polled.
///
/// A pointer goes down or up at most once a frame, and what follows waits: even the quickest tap shows both phases.
class Input : public PerWorld<Input> {
public:
    Input();

    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    bool HasPendingEvents() const { return !queue_.empty(); }

    /// Takes away every pointer and key that is still held once the queue has been worked off.
    void ReleaseAll();

    /// Oldest first. A lifted touch stays for the frame in which it ended.
    std::span<const Touch> Touches() const { return touches_; }
    std::optional<Touch> FirstTouch() const;

    /// Whether a key, a mouse button or a finger is held.
    bool AnyHeld() const;

    /// Where a pointer was last seen, pressed or not.
    Vec2 PointerPosition() const { return pointerPosition_; }
    bool PointerOverUI() const { return HitTest(pointerPosition_) != nullptr; }

    /// Sends the keyboard to a component until another takes it or the player presses outside its node.
    template <class T>
    void SetFocus(T& component) {
        if (HasFocus(component)) return;
        ClearFocus();
        focus_ = component;
        focusNode_ = component.GetNode();
    }
    void ClearFocus();
    bool HasFocus(const KeyboardHandler& handler) const { return focus_.Get() == &handler; }
    bool WantsText() const { return static_cast<bool>(focus_); }

    /// Raised for a key that is pressed while no component has the keyboard, such as Escape to go back.
    Event<KeyboardKey> onKey;

private:
    void Process();
    void AgeTouches();
    bool MustWait(const InputEvent& event) const;
    void Apply(const PointerInput& input);
    void Apply(const WheelInput& input);
    void Apply(const KeyInput& input);
    void Apply(const TextInput& input);
    void Press(const PointerInput& input);

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::map<int, PointerRouter> routers_;
    std::set<KeyboardKey> heldKeys_;
    Vec2 pointerPosition_{-1, -1};
    Handle<KeyboardHandler> focus_;
    Handle<Node> focusNode_;
};

}  // namespace pelora
