#pragma once

#include <vector>

#include "definitions/rewards/reward_detail.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/lists/list_container.h"
#include "ui/rewards/reward_picture.h"

namespace pelora {

/// Shows one reward before it is granted. All its parts may be left out.
class UIReward : public BaseUIData<RewardObject>, public RewardPicture {
public:
    const RewardObject& Reward() const { return reward_; }

    void SetData(const RewardObject& reward) override;
    /// These two set only the icon and the texts. A currency gets no "x"; an uncertain item reads "0 ~ 5".
    virtual void SetData(const CurrencyReward& reward);
    virtual void SetData(const ItemReward& reward);

    void OnCreate() override;

    Handle<Label> nameText;
    Handle<Label> amountText;
    /// Asks for the reward's tooltip; interactable while there is a handler for its kind.
    Handle<Button> infoButton;
    /// Writes "x" before the amount.
    bool prefixX = false;
    bool nameTextForStatOnly = false;

private:
    std::string Prefixed(const std::string& amount) const { return prefixX ? "x" + amount : amount; }

    RewardObject reward_;
};

/// Shows a bundle of rewards, in the `UIReward` views below its node.
class UIRewardDetail : public Component {
public:
    const RewardDetail& GetRewardDetail() const { return rewardDetail_; }
    std::vector<UIReward*> UIRewards() const { return GetNode().FindAllInChildren<UIReward>(Search::All); }

    virtual void SetData(const RewardDetail& rewardDetail);
    virtual void SetData(const std::vector<RewardObject>& rewards) { SetData(RewardDetail(rewards)); }

    UIListContainer<RewardObject, UIReward> listContainer;

private:
    RewardDetail rewardDetail_;
};

/// A reward on a track, which is locked, can be claimed or has been. All its parts may be left out.
class UIBaseRewardNode : public Component {
public:
    void SetUnlocked(bool unlocked) const;
    void SetCanClaim(bool canClaim) const;
    void SetClaimed(bool claimed) const;
    void SetReward(const RewardDetail& rewardDetail) const;

    virtual void OnClaimClicked() { onClaimClicked(); }
    void OnFirstFrame() override;

    Handle<UIRewardDetail> reward;
    Handle<Node> claimNode;
    Handle<Node> lockedNode;
    Handle<Node> claimedNode;
    Handle<Button> claimButton;
    Event<> onClaimClicked;
};

/// The reward node of a progress display.
class UIProgressReward : public UIBaseRewardNode {};

}  // namespace pelora
