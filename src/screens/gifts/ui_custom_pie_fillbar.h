#pragma once

#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace pelora {

/// Shows how near the next pie is. It is locked during the first level of the first map.
class UICustomPieFillbar : public Component {
public:
    void CheckLockGroup();
    void Fill();

    /// Without both there is no lock.
    Handle<Node> lockedGroup;
    Handle<Node> unlockedGroup;
    Handle<Label> progressText;
    Handle<Image> mask;
    /// Where a new pie sets out from.
    Handle<Node> spawnStarPosition;

    void OnEnable() override;
    void OnUpdate() override { Fill(); }
};

}  // namespace pelora
