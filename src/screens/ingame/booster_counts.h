#pragma once

#include <limits>

#include "board/effects/gift_booster_animation_controller.h"
#include "engine/routines/task.h"
#include "ui/hud/user_texts.h"

namespace pelora {

/// The count of a booster in the bag. A use shows at once; a gain is first flown in as a gift.
class UICustomUserStat : public UIUserStat {
public:
    /// Grants one, for an ad that was watched.
    void Reward() const;
    void ShowAmount() const;

    void OnEnable() override;

    /// The second takes the place of the first when a booster chosen for the run has run out.
    Handle<Node> amountNode;
    Handle<Node> freeAdsNode;
    Handle<Label> txtAmount;
    Handle<GiftBoosterAnimationController> boosterAnimationController;

private:
    void Display() const;
    void HandlerAnimation();
    Routine OnGiftArrived();

    int currentAmount_ = std::numeric_limits<int>::max();
};

/// Offers the score-doubling booster for an ad while the player has none.
class UICustomUserStatX2 : public UIUserStat {
public:
    void Reward() const;

    void OnEnable() override;

    Handle<Node> freeAdsNode;

private:
    void Display() const;
};

}  // namespace pelora
