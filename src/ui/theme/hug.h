#pragma once

#include "engine/ui/layout.h"

namespace pelora::theme {

/// Keeps a label, row, column or grid as large as its content. A label gets no wider than the room that its ancestors
/// leave it, so that a long text wraps or shrinks instead of spilling out.
class Hug final : public LayoutController {
public:
    /// Whether the node's size along this axis follows its content.
    static bool Sizes(const Node& node, Axis axis);
    /// Leaves the size along this axis to the caller from now on.
    static void Release(Node& node, Axis axis);

    void SetLayoutHorizontal() override { Fit(GetNode(), kAxisX); }
    void SetLayoutVertical() override { Fit(GetNode(), kAxisY); }
    bool SizesOwnNode() const override { return true; }

private:
    static void Fit(Node& node, Axis axis);

    bool follows_[2] = {true, true};
};

}  // namespace pelora::theme
