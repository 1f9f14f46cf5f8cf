/*
 * Adjusts node sizes around layout passes: one class puts off rebuild requests that arrive during
 * a pass, the other sizes its node from the canvas.
 */
#include "ui/helpers/layout_helpers.h"

#include <utility>

#include "engine/graphics/canvas.h"

namespace pelora {

void FixContentSizeFitter::SetDirty() {
    if (!ActiveAndEnabled()) return;
    if (Layout::Rebuilding()) {
        SetDirtyInNextFrame();
    } else {
        SizeFitter::SetDirty();
    }
}

void FixContentSizeFitter::Change(FitMode& fit, FitMode mode) {
    // The exchange yields the old mode, so setting the same mode again asks for no rebuild.
    if (std::exchange(fit, mode) != mode) SetDirty();
}

Routine FixContentSizeFitter::SetDirtyInNextFrame() {
    co_await NextFrame();
    SizeFitter::SetDirty();
}

void KeepSquareRatio::SetLayoutHorizontal() {
    Node& node = GetNode();
    const Canvas* canvas = Canvas::Of(node);
    if (!canvas) return;

    const Vec2 screen = canvas->GetNode().Size();
    // On a canvas of 1080 by 1920 the width becomes 1920 and the height stays.
    node.SetSize(isHorizontalScreen ? Vec2{node.Size().x, screen.x} : Vec2{screen.y, node.Size().y});
    node.SetAnchoredPosition({});
}

}  // namespace pelora
