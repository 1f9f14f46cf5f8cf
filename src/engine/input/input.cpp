/*
 * Queues input events and applies them when a frame starts, both to the state that can be polled
 * and to the handlers. Each frame first ages the touches of the last one, then works through the
 * queue until it is empty or its front event must wait. A touch that has not lifted has a router
 * under the same id, which carries its press through to the release. Keys and text follow the
 * focus instead.
 */
#include "engine/input/input.h"

#include <utility>

namespace pelora {

Input::Input() {
    World::Current().onFrameStart.Add(this, &Input::Process);
}

void Input::ReleaseAll() {
    std::map<int, Vec2> pointers;
    // The releases join the back of the queue, so whatever waiting events may still press has to
    // be counted too. Queued positions overwrite those of the touches, which puts each cancel
    // where its pointer was last seen.
    std::set<KeyboardKey> keys = heldKeys_;
    for (const Touch& touch : touches_) pointers[touch.id] = touch.position;
    for (const InputEvent& event : queue_) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) pointers[pointer->id] = pointer->position;
        if (const auto* key = std::get_if<KeyInput>(&event)) keys.insert(key->key);
    }
    for (const auto& [id, position] : pointers) Push(PointerInput{PointerAction::Cancel, position, id});
    for (KeyboardKey key : keys) Push(KeyInput{key, false});
}

std::optional<Touch> Input::FirstTouch() const {
    return touches_.empty() ? std::nullopt : std::optional(touches_.front());
}

bool Input::AnyHeld() const {
    return !heldKeys_.empty() || !std::ranges::all_of(touches_, &Touch::Lifted);
}

void Input::ClearFocus() {
    // The focus is emptied before the handler hears of it, so a nested `ClearFocus` does not tell
    // it twice.
    if (const Handle<KeyboardHandler> last = std::exchange(focus_, nullptr)) Guarded([&] { last->OnFocusLost(); });
}

void Input::Process() {
    AgeTouches();
    // With Down and Up queued together, the first frame applies Down and stops at Up, since the
    // touch has just begun. Everything behind Up waits with it, which keeps the order.
    while (!queue_.empty() && !MustWait(queue_.front())) {
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        std::visit([this](const auto& input) { Guarded([&] { Apply(input); }); }, event);
    }
}

void Input::AgeTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool Input::MustWait(const InputEvent& event) const {
    const auto* pointer = std::get_if<PointerInput>(&event);
    if (!pointer) return false;
    const auto touch = std::ranges::find(touches_, pointer->id, &Touch::id);
    return touch != touches_.end() && (touch->phase == TouchPhase::Began || touch->Lifted());
}

void Input::Apply(const PointerInput& input) {
    pointerPosition_ = input.position;
    const auto touch = std::ranges::find(touches_, input.id, &Touch::id);
    // A pointer that is not down only updates the position, whether it hovers or sends a stray
    // release.
    if (touch == touches_.end()) {
        if (input.action == PointerAction::Down) Press(input);
        return;
    }

    PointerRouter& router = routers_.at(input.id);
    if (input.action == PointerAction::Down) {
        // Its release got lost: the old press is called off, and the new one starts in the next frame.
        queue_.push_front(input);
    } else if (input.position != touch->position) {
        touch->delta += input.position - std::exchange(touch->position, input.position);
        touch->phase = TouchPhase::Moved;
        router.Move(input.position);
    }
    if (input.action == PointerAction::Move) return;

    // A repeated Down also ends up here as a cancel. The touch is now lifted, so `MustWait` holds
    // the requeued event until `AgeTouches` has removed it.
    const bool cancelled = input.action != PointerAction::Up;
    touch->phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    router.Release(cancelled);
    routers_.erase(input.id);
}

void Input::Press(const PointerInput& input) {
    touches_.push_back({.id = input.id, .position = input.position});
    PointerRouter& router = routers_[input.id];
    Node* hit = HitTest(input.position);
    // Done before the router tells anyone, so a handler that takes the focus in `OnPointerDown`
    // keeps it.
    if (focus_ && !(hit && hit->IsWithin(*focusNode_))) ClearFocus();
    router.Press(input, hit);
}

void Input::Apply(const WheelInput& input) {
    pointerPosition_ = input.position;
    const Receivers<WheelHandler> receivers(HitTest(input.position));
    for (const auto& handler : receivers.handlers) {
        if (handler) handler->OnWheel(input);
    }
}

void Input::Apply(const KeyInput& input) {
    if (!input.down) {
        heldKeys_.erase(input.key);
        return;
    }
    heldKeys_.insert(input.key);
    if (focus_) return focus_->OnKey(input.key);
    onKey(input.key);
}

void Input::Apply(const TextInput& input) {
    if (focus_) focus_->OnText(input.text);
}

}  // namespace pelora
