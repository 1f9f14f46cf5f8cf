/*
 * Fills the view of one granted reward, and feeds a whole grant to a list of such views.
 */
#include "ui/rewards/ui_consumed_reward.h"

#include "foundation/helpers/number_ext.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIConsumedReward::SetData(const std::shared_ptr<ConsumedReward>& rewardResult) {
    constexpr int kDigits = 6;
    rewardResult_ = rewardResult;
    SetPartText(nameText, rewardResult->name);
    SetPartText(amountText, "x" + NumberExt::ToShortString(rewardResult->amount, kDigits));
    SetPartSprite(icon, rewardResult->icon);
    // An image without a sprite would be a white square.
    ShowPart(icon, !rewardResult->icon.Empty());

    // Cleared before the early returns, so that `RewardPrefab()` does not go on naming the copy of
    // an earlier reward.
    rewardPrefab_ = nullptr;
    if (!prefabContainer) return;
    prefabContainer->DestroyChildren();
    if (!rewardResult->prefab) return;
    rewardPrefab_ = Instantiate(rewardResult->prefab, *prefabContainer);
    rewardPrefab_->SetAnchoredPosition({});
}

void UIConsumedRewards::SetData(const ConsumedRewards& rewardResults) {
    // The list is fed from the stored copy, so `RewardResults()` matches what was handed to it.
    rewardResults_ = rewardResults;
    listContainer.SetList(GetNode(), rewardResults_.list);
}

}  // namespace pelora
