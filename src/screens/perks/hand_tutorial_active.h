#pragma once

#include "engine/core/node.h"
#include "screens/instance_of.h"

namespace pelora {

/// The two pointing hands that lead a new player through one popup's claim. From level 6 on they no longer show.
class HandTutorialActive : public Component {
public:
    static constexpr double kHintDelay = 0.5;

    /// Those of the perk popup that is open.
    static Handle<HandTutorialActive> Ins() { return InstanceOf<HandTutorialActive>(); }

    void SetActivePerkItemHand(bool shown);
    void SetActiveClaimBtnHand(bool shown);
    void HideHands();
    void OnLevelChanged();

    Handle<Node> claimBtnHand;
    Handle<Node> perkItemBtnHand;
    bool lockTutorial = false;

    void OnCreate() override { ClaimInstance(*this); }
    void OnEnable() override;
};

}  // namespace pelora
