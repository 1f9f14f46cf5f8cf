#pragma once

#include <memory>
#include <vector>

#include "definitions/rewards/consumed_rewards.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// Shows one reward that has been granted. All its parts may be left out.
class UIConsumedReward : public BaseUIData<std::shared_ptr<ConsumedReward>> {
public:
    const std::shared_ptr<ConsumedReward>& RewardResult() const { return rewardResult_; }
    /// The copy of the reward's own template, if it has one.
    Handle<Node> RewardPrefab() const { return rewardPrefab_; }

    void SetData(const std::shared_ptr<ConsumedReward>& rewardResult) override;

    Handle<Label> nameText;
    Handle<Label> amountText;
    Handle<Image> icon;
    Handle<Node> prefabContainer;

private:
    std::shared_ptr<ConsumedReward> rewardResult_;
    Handle<Node> rewardPrefab_;
};

/// Shows all that one grant gave, in the `UIConsumedReward` views below its node.
class UIConsumedRewards : public Component {
public:
    const ConsumedRewards& RewardResults() const { return rewardResults_; }
    std::vector<UIConsumedReward*> UIRewards() const {
        return GetNode().FindAllInChildren<UIConsumedReward>(Search::All);
    }

    void SetData(const ConsumedRewards& rewardResults);

    UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> listContainer;

private:
    ConsumedRewards rewardResults_;
};

}  // namespace pelora
