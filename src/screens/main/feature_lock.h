#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace pelora {

/// Keeps a button locked until the player has reached a level.
class FeatureLock : public Component {
public:
    void CheckLock() const;
    void OnEnable() override;

    Handle<Button> boosterBtn;
    Handle<Node> lockIcon;
    /// Optional; active while the button is not locked.
    Handle<Node> unlockedNode;
    /// The image shows the sprite of each state, where one is given.
    Handle<Image> ButtonImg;
    Sprite LockSprite;
    Sprite UnlockSprite;
    int levelUnlock = 2;
};

}  // namespace pelora
