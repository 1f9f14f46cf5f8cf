#pragma once

#include <functional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/input/hit_test.h"
#include "engine/input/input_event.h"

namespace pelora {

/// Plays the player, for scripts and tests: each gesture sends real input events and runs the frames that it takes.
class Gestures {
public:
    /// Steps the current world at 60 frames a second.
    Gestures();
    explicit Gestures(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    void Tap(Vec2 point);
    /// Throws when the node is hidden, disabled or covered.
    void Tap(Node& node);
    void Tap(const Component& component) { Tap(component.GetNode()); }
    /// Taps the node that `FindTapTarget` gives.
    void Tap(std::string_view name);

    /// Comes to rest before it lets go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    /// Lets go at full speed.
    void Flick(Vec2 from, Vec2 to);

    /// The parts of a gesture, a frame each.
    void PointerDown(Vec2 point, int id = kMousePointer) { Send(PointerInput{PointerAction::Down, point, id}); }
    void PointerMove(Vec2 point, int id = kMousePointer) { Send(PointerInput{PointerAction::Move, point, id}); }
    void PointerUp(Vec2 point, int id = kMousePointer) { Send(PointerInput{PointerAction::Up, point, id}); }

    /// Positive notches scroll up.
    void TurnWheel(Vec2 point, float notches) { Send(WheelInput{point, {0, notches}}); }
    void Type(std::string_view text) { Send(TextInput{std::string(text)}); }
    void PressKey(KeyboardKey key);

private:
    void Send(InputEvent event);
    void PressAndGlide(Vec2 from, Vec2 to);

    std::function<void()> runFrame_;
};

/// Of the nodes with this name, the first that can be tapped; failing that, the one that comes closest.
/// Throws when no node has the name.
Node& FindTapTarget(std::string_view name);

}  // namespace pelora
