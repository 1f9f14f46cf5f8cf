#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "screens/perks/ui_perk_table.h"
#include "screens/rewarded/ui_custom_reward_ads_button.h"

namespace pelora {

/// Spins all the reels of a popup together, and hands the buttons back to the player once they have all stopped.
/// It must come after the table in the hierarchy, which decides which reels there are and whether they spin.
class RewardSpinHandler : public Component {
public:
    /// Does nothing while the perk is fixed.
    void StartAutoScroll();
    void OnItemStoppedScrolling();
    void OnAllItemsStopped();

    /// From the start of a spin until the player may choose.
    bool Spinning() const { return spinning_; }

    std::vector<Handle<SnapToItem>> snapToItemList;
    Handle<UIPerkTable> table;
    Handle<Node> viewBoardGO;
    Handle<UICustomRewardAdsButton> respinBtn;
    Handle<Node> claimBtnGO;

    void OnCreate() override;
    void OnEnable() override;

private:
    void SpinReels();
    void OfferChoice();
    void ShowExtraButtons(bool shown);

    std::vector<Handle<SnapToItem>> activeList_;
    int numStoppedItems_ = 0;
    bool spinning_ = false;
    Tween pause_;
};

}  // namespace pelora
