#pragma once

#include "progression/gacha/lucky_boxes.h"
#include "progression/shops/views/ui_price.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// Shows one lucky box: closed, or with the prize that it has revealed. All its parts may be left out.
class UILuckyBox : public BaseUIData<LuckyBoxPtr> {
public:
    const LuckyBoxPtr& LuckyBox() const { return luckyBox_; }
    void SetData(const LuckyBoxPtr& box) override;

    void OnFirstFrame() override;

    Handle<Button> openButton;
    Handle<UIRewardDetail> reward;
    Handle<Node> closeNode;
    Handle<Node> openedNode;
    Callback<UILuckyBox&> onBoxClicked;

private:
    LuckyBoxPtr luckyBox_;
};

/// The player's lucky boxes. It takes up a new set only when it is enabled.
class UILuckyBoxesController : public Component {
public:
    /// Opens a closed box if the player can pay, and grants what it reveals.
    virtual void OnBoxClicked(UILuckyBox& view);

    void OnFirstFrame() override;
    void OnEnable() override;

    /// It holds the first box view.
    Handle<Node> boxContainer;
    Handle<UIPrice> price;
    /// Optional.
    Handle<UICountDownTime> countDownTime;

private:
    void UpdateBoxDetails();

    UIListContainer<LuckyBoxPtr, UILuckyBox> views_;
    LuckyBoxesPtr luckyBoxes_;
    bool initialized_ = false;
};

}  // namespace pelora
