#pragma once

#include "engine/graphics/visual.h"

namespace pelora {

/// Something of the user interface that fills its node's rectangle, and can be touched there.
class Graphic : public Tinted {
public:
    /// Whether a touch at this point, in the node's own coordinates, is on it.
    virtual bool Covers(Vec2 localPoint) const;

    /// The size that it would like a layout to give it: on its own, and when its width is already settled.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    bool raycastTarget = true;
};

}  // namespace pelora
