#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/graphics/display.h"
#include "foundation/helpers/range.h"

namespace pelora {

/// Lowers the render resolution a little, once, on a screen that is wider than the design size.
class RenderScaler : public Component {
public:
    Size designSize{750, 1334};

    float CalculateRenderScale() const {
        constexpr float kLowestRatio = 0.6f;
        constexpr float kShareOfRatio = 0.3f;
        const float ratio = std::clamp(designSize.width / Display::Ins().Width(), kLowestRatio, 1.0f);
        return Lerp(1.0f, ratio, kShareOfRatio);
    }

    void OnFirstFrame() override { Display::Ins().renderScale = CalculateRenderScale(); }
};

}  // namespace pelora
