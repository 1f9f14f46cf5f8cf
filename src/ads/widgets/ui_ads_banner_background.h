#pragma once

#include "engine/core/node.h"

namespace pelora {

class SafeArea;

/// A strip that lies behind the banner, as high as that is. Its anchors decide its width.
class UIAdsBannerBackground : public Component {
public:
    /// Optional. While it trims the screen, the strip also covers the bottom inset.
    Handle<SafeArea> safeArea;

    void OnFirstFrame() override;

private:
    void Refresh(bool visible);
};

}  // namespace pelora
