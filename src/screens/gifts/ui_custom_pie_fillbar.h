#pragma once

#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace pelora {

/// Shows how near the next pie is. It is locked during the first level of the first map. Full, it keeps its pie until
/// that is tapped, and brings it out over the board whenever the board is clear; the offer of a pie tapped comes back
/// the same way until the player has claimed it or turned it down.
class UICustomPieFillbar : public Component {
public:
    void CheckLockGroup();
    void Fill();
    void ServePie();

    /// Without both there is no lock.
    Handle<Node> lockedGroup;
    Handle<Node> unlockedGroup;
    Handle<Label> progressText;
    Handle<Image> mask;
    /// Where a new pie sets out from.
    Handle<Node> spawnStarPosition;

    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace pelora
