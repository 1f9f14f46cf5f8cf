#pragma once

#include "engine/graphics/visual.h"

namespace pelora {

/// Fades its node and the nodes below it together, and can switch off their input. Nested groups combine.
class CanvasGroup : public Visual {
public:
    /// Whether every enabled group at and above a node has the flag set.
    static bool IsInteractable(const Node& node);
    static bool BlocksRaycasts(const Node& node);

    Role GetRole() const override { return Role::Modifies; }
    void Modify(Painter& painter) const override { painter.Fade(alpha); }

    float alpha = 1;
    /// When clear, the widgets below still stop touches but do not react to them.
    bool interactable = true;
    /// When clear, touches pass through everything below.
    bool blocksRaycasts = true;
};

}  // namespace pelora
