/*
 * Carries one pointer from press to release. The press settles who will hear of it: the nearest
 * node with press handlers and the nearest with drag handlers, which may differ. Both stay fixed
 * from then on, so a drag goes on when the pointer leaves its node.
 */
#include "engine/input/pointer_router.h"

#include <utility>

#include "engine/core/log.h"

namespace pelora {
namespace {

template <class Handler>
void Tell(const Receivers<Handler>& receivers, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (const Handle<Handler>& handler : receivers.handlers) {
        if (handler) Guarded([&] { (*handler.*hook)(event); });
    }
}

}  // namespace

void PointerRouter::Press(const PointerInput& input, Node* hit) {
    event_ = {.pointerId = input.id, .position = input.position, .pressPosition = input.position};
    pressed_ = Receivers<PressHandler>(hit);
    // Only the handlers go; `pressed_.node` stays, so the node still swallows the press and no
    // ancestor is asked.
    std::erase_if(pressed_.handlers, [](const auto& handler) { return !handler->AcceptsPress(); });
    dragged_ = Receivers<DragHandler>(hit);

    Tell(pressed_, &PressHandler::OnPointerDown, event_);
    Tell(dragged_, &DragHandler::OnInitializePotentialDrag, event_);
}

void PointerRouter::Move(Vec2 position) {
    if (position == event_.position) return;
    // Until a drag begins, the way is measured from the press, so small moves add up: with a
    // threshold of 20, moves to 12 and 24 give 12 and 24, and the second starts the drag. A
    // further move to 30 gives 6.
    event_.delta = position - (dragging_ ? event_.position : event_.pressPosition);
    event_.position = position;

    if (!dragging_ && PassedThreshold()) BeginDrag();
    if (dragging_) Tell(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Release(bool cancelled) {
    event_.cancelled = cancelled;
    // Decided first, because what hears of the release may well change what lies under the pointer.
    const bool clicks =
        !cancelled && pressed_.node && Receivers<PressHandler>(HitTest(event_.position)).node == pressed_.node;

    Tell(pressed_, &PressHandler::OnPointerUp, event_);
    if (clicks) Tell(pressed_, &PressHandler::OnPointerClick, event_);
    if (dragging_) Tell(dragged_, &DragHandler::OnEndDrag, event_);
}

bool PointerRouter::PassedThreshold() const {
    if (!dragged_.node || !dragged_.node->ActiveInHierarchy()) return false;
    return std::ranges::any_of(dragged_.handlers, [&](const auto& handler) {
        return handler && glm::length(event_.delta) >= handler->DragThreshold();
    });
}

void PointerRouter::BeginDrag() {
    dragging_ = true;
    if (pressed_.node != dragged_.node) {
        // `pressed_` is emptied first, so `Release` neither repeats the `OnPointerUp` nor sends a
        // click. When one node takes both, its press lives on and can still click.
        Tell(std::exchange(pressed_, Receivers<PressHandler>()), &PressHandler::OnPointerUp, event_);
    }
    Tell(dragged_, &DragHandler::OnBeginDrag, event_);
}

}  // namespace pelora
