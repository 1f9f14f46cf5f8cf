/*
 * Shows or hides the two hands on request until `lockTutorial` is set, after which requests are
 * ignored. The lock is worked out again whenever the level is reported.
 */
#include "screens/perks/hand_tutorial_active.h"

#include "screens/perks/perk_levels.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr int kFirstLevelWithoutHints = 6;

}  // namespace

void HandTutorialActive::OnEnable() {
    FollowLevel(this, &HandTutorialActive::OnLevelChanged);
}

void HandTutorialActive::OnLevelChanged() {
    const bool outgrown = UserProperty::Level() >= kFirstLevelWithoutHints;
    // At levels 4 and 5 this leaves the lock and the hands as they are.
    if (!outgrown && !IsPerkTutorialLevel()) return;
    lockTutorial = outgrown;
    HideHands();
}

void HandTutorialActive::SetActivePerkItemHand(bool shown) {
    if (!lockTutorial) ShowPart(perkItemBtnHand, shown);
}

void HandTutorialActive::SetActiveClaimBtnHand(bool shown) {
    if (!lockTutorial) ShowPart(claimBtnHand, shown);
}

// Passes over the lock, so that hands already showing can still be taken away when it is set.
void HandTutorialActive::HideHands() {
    ShowPart(perkItemBtnHand, false);
    ShowPart(claimBtnHand, false);
}

}  // namespace pelora
