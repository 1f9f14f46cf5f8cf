#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "screens/perks/ui_perk_table.h"
#include "screens/rewarded/ui_custom_reward_ads_button.h"

namespace pelora {

/// Spins all the reels of a popup together, and hands the buttons back to the player once they have all stopped.
/// It must come after the table in the hierarchy, which decides which reels there are and whether they spin.
///
/// What the reels draw is the player's until the popup is done with: a popup opened again shows what they drew before,
/// and only a respin draws anew.
class RewardSpinHandler : public Component {
public:
    /// Does nothing while the perk is fixed.
    void StartAutoScroll();
    /// Shows what the reels drew before, or spins them when there is nothing to show.
    void ShowOrSpin();
    void OnItemStoppedScrolling();
    void OnAllItemsStopped();

    /// From the start of a spin until the player may choose.
    bool Spinning() const { return spinning_; }

    std::vector<Handle<SnapToItem>> snapToItemList;
    Handle<UIPerkTable> table;
    Handle<Node> viewBoardGO;
    Handle<UICustomRewardAdsButton> respinBtn;
    Handle<Node> claimBtnGO;
    /// What the reels drew before, one perk a reel that turns, in their order; empty for none.
    std::function<std::vector<DrawnPerk>()> drawnBefore;
    /// Raised with what the reels drew once they have all stopped, and with nothing as a spin begins.
    Event<const std::vector<DrawnPerk>&> onDrawn;

    void OnCreate() override;
    void OnEnable() override;

private:
    /// The reels that take part in a spin: those shown that can turn.
    std::vector<Handle<SnapToItem>> TurningReels() const;
    bool ShowDrawnBefore();
    void SpinReels();
    void OfferChoice();
    void ShowExtraButtons(bool shown);

    std::vector<Handle<SnapToItem>> activeList_;
    int numStoppedItems_ = 0;
    bool spinning_ = false;
    Tween pause_;
};

}  // namespace pelora
