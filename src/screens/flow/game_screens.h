/*
 * Declares the board's way to the screens: callers go through BoardScreens, so they need not
 * include the view, the popups or the ads.
 */
#pragma once

#include "board/board_screens.h"

namespace pelora {

/// Answers the board's requests with the in-game view and the game's popups.
class GameScreens : public BoardScreens {
public:
    bool HasIngameView() const override;
    void SetActiveTopBottomBar(bool active) override;
    void UnlockProgressText() override;
    void SetBoosterBagAnimator(bool active) override;
    void InitUsingBooster() override;
    void ActiveLevelUpIconNoti(int stage) override;
    // Reads a node of the in-game view, so HasIngameView() must be true before the call.
    Vec2 SpawnStarPosition() const override;
    CollectCardAnimation* CollectCardAnim() override;

    void ShowUseBoosterPopup(const BoosterData& booster, ColorType color, bool showPlayerTray) override;
    void TellBoosterWaits(const BoosterData& booster, ColorType color, bool forTray) override;
    void HideTitleLayout(float seconds) override;
    void HideUseBoosterPopup() override;
    void ShowOutOfSpacePopup() override;
    void ShowStorePopup() override;
    // False while the booster's instructions are the only popup, provided that no ad and no
    // wandering pie is there.
    bool CoversBoard() const override;

    void DoDailyTaskIngameCombo(int combo) override;
    void DoDailyTaskWinLevel() override;

    void ShowInterAds(const std::string& placement) override;
    bool IsInterstitialShowing() const override;
};

}  // namespace pelora
