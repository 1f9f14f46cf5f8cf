#pragma once

#include "engine/text/label.h"

namespace pelora {

/// A debugging aid: shows the frame time and the resolution in the top right corner, over everything else.
/// It may sit on any node.
class FPSDisplay : public Component {
public:
    /// The smoothed frame time, in seconds.

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// The height of the overlay, in lines of text.
    float line = 2;

private:
    float deltaTime_ = 0;
    Handle<Node> overlay_;
    Handle<Label> label_;
};

}  // namespace pelora
