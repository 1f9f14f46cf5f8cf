/*
 * Builds the parts of a milestone marker and of its bar, and stores them in the handles through
 * which the milestone classes later show, hide and fill them. The status nodes overlap, and their
 * visibility tells the state.
 */
#include "progression/milestones/milestones_layout.h"

#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/theme.h"

namespace pelora::theme {

void DressMilestone(UIMilestone& marker) {
    Node& root = Place(marker).Size(120);
    Picture(root, "ui/round_cream", 120);
    marker.canClaimNode = Picture(root, "ui/round_gold", 120).Named("CanClaim").Hidden();

    const auto button = PlainButton(root, "milestoneBtn");
    marker.button = button;
    marker.icon = Icon(*button.body, "chest", 84).At(0, 6);
    // Loops until it is rewound, which the marker does once it is no longer claimable.
    button.Add<Animator>().Define("beckon", [&node = button.GetNode()] {
        return TweenScale(node, 1.15f, 0.5).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    });

    marker.pointText = Heading(root, {}, 38).At(kBottom, 0, -22);
    marker.lockNode = Icon(root, "lock", 52).Named("Locked").At(kTopRight, -12, -12);
    marker.claimedNode = Icon(root, "check_green", 64).Named("Claimed").At(kTopRight, -12, -12).Hidden();
}

void DressMilestoneBar(UIMilestoneBar& bar, const Template& marker) {
    Node& root = bar.GetNode();
    bar.progressor = IndicatorBar(root, {570, 48}, Flavor::Gold).Inside(kLeft, 160, 18);
    bar.progressText = Heading(root, {}, 38).Width(140).At(kLeft, 88, -64);
    // Same size and place as the indicator bar, so that a marker anchored at a fraction of the
    // width meets the fill at that value.
    bar.rewardContainer = Box(root, "Milestones").Size(570, 48).Inside(kLeft, 160, 18);
    Instantiate(marker, *bar.rewardContainer);
}

}  // namespace pelora::theme
