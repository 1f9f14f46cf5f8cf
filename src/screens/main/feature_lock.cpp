/*
 * Locks a button by level: CheckLock, handed to FollowLevel, sets image, icons and interactability
 * together. The level in levelUnlock itself already opens it.
 */
#include "screens/main/feature_lock.h"

#include "board/state/user_property.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void FeatureLock::OnEnable() {
    FollowLevel(this, &FeatureLock::CheckLock);
}

void FeatureLock::CheckLock() const {
    const bool locked = UserProperty::Level() < levelUnlock;
    if (const Sprite& look = locked ? LockSprite : UnlockSprite) ButtonImg->sprite = look;
    lockIcon->SetActive(locked);
    ShowPart(unlockedNode, !locked);
    boosterBtn->SetInteractable(!locked);
}

}  // namespace pelora
