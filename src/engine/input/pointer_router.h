#pragma once

#include "engine/input/handlers.h"
#include "engine/input/hit_test.h"

namespace pelora {

/// Follows one pointer from press to release and tells the handlers under it what it does.
class PointerRouter {
public:
    /// `hit` is the node under the pointer, if any.
    void Press(const PointerInput& input, Node* hit);
    void Move(Vec2 position);
    void Release(bool cancelled);

private:
    bool PassedThreshold() const;
    void BeginDrag();

    PointerEvent event_;
    Receivers<PressHandler> pressed_;
    Receivers<DragHandler> dragged_;
    bool dragging_ = false;
};

}  // namespace pelora
