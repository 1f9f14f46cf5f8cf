#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Catches the pointer wherever the interface lets it through, and reports taps and the drags of one pointer at a time.
class UIInputHandler : public SingletonMono<UIInputHandler>, public PressHandler, public DragHandler {
public:
    /// A drag begins where the pointer was pressed, however far it has got by the time it counts as one. If the
    /// pointer is taken away rather than lifted, the drag also ends there.
    Event<Vec2> OnBeginDragAction;
    Event<Vec2> OnDragAction;
    Event<Vec2> OnEndDragAction;
    Event<Vec2> OnClickAction;

    void OnPointerDown(const PointerEvent&) override { isDrag_ = false; }

    void OnPointerClick(const PointerEvent& event) override {
        if (!isDrag_) OnClickAction(event.position);
    }

    void OnBeginDrag(const PointerEvent& event) override {
        if (draggingPointer_) return;
        draggingPointer_ = event.pointerId;
        OnBeginDragAction(event.pressPosition);
    }

    void OnDrag(const PointerEvent& event) override {
        isDrag_ = true;
        if (draggingPointer_ == event.pointerId) OnDragAction(event.position);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (draggingPointer_ != event.pointerId) return;
        draggingPointer_.reset();
        OnEndDragAction(event.cancelled ? event.pressPosition : event.position);
    }

private:
    std::optional<int> draggingPointer_;
    bool isDrag_ = false;
};

}  // namespace pelora
