#pragma once

#include <string>

#include "board/rules/color_type.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace pelora {

class CollectCardAnimation;
struct BoosterData;

/// All that the board asks of the screens around it: the HUD, popups, daily tasks and interstitials. The screens
/// provide their subclass to the world. Without one the board plays on its own, and these calls do nothing.
class BoardScreens {
public:
    static BoardScreens& Ins() { return World::Current().State<BoardScreens>(); }
    virtual ~BoardScreens() = default;

    /// The board waits for this before it hides the bars or unlocks the progress text.
    virtual bool HasIngameView() const { return true; }
    virtual void SetActiveTopBottomBar(bool /*active*/) {}
    virtual void UnlockProgressText() {}
    /// The hint that a booster would help, while a tray piece fits nowhere.
    virtual void SetBoosterBagAnimator(bool /*active*/) {}
    virtual void InitUsingBooster() {}
    virtual void ActiveLevelUpIconNoti(int /*stage*/) {}
    /// Where on the screen a new pie appears.
    virtual Vec2 SpawnStarPosition() const { return kScreenSize / 2.0f; }
    virtual CollectCardAnimation* CollectCardAnim() { return nullptr; }

    /// `color` is that of a booster that takes one, and `None` for the others.
    virtual void ShowUseBoosterPopup(const BoosterData& /*booster*/, ColorType /*color*/, bool /*showPlayerTray*/) {}
    /// A granted booster waits for what the board lacks: a dish, or a piece in the tray `forTray`. An eraser waits for
    /// a dish of its `color`, which is `None` for the boosters that take none.
    virtual void TellBoosterWaits(const BoosterData& /*booster*/, ColorType /*color*/, bool /*forTray*/) {}
    /// Both may be called when that popup is not open.
    virtual void HideTitleLayout(float /*seconds*/) {}
    virtual void HideUseBoosterPopup() {}
    /// May be called again while it is open.
    virtual void ShowOutOfSpacePopup() {}
    virtual void ShowStorePopup() {}
    /// A popup, a full-screen ad or the pie is over the board, apart from a booster's own instructions: a booster
    /// granted now waits for it to go.
    virtual bool CoversBoard() const { return false; }

    virtual void DoDailyTaskIngameCombo(int /*combo*/) {}
    /// Reports the won level, then forgets that a booster was used in it.
    virtual void DoDailyTaskWinLevel() {}

    virtual void ShowInterAds(const std::string& /*placement*/) {}
    virtual bool IsInterstitialShowing() const { return false; }
};

}  // namespace pelora
