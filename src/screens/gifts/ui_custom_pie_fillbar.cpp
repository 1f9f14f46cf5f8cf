#include "screens/gifts/ui_custom_pie_fillbar.h"

#include "ads/ads.h"
#include "board/flow/level_progress.h"
#include "board/game_manager.h"
#include "board/state/user_board_save_data.h"
#include "screens/gifts/perk_popups.h"
#include "screens/ingame/level_bar.h"
#include "screens/run/use_booster_popup.h"
#include "screens/watch_stat.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

/// Nothing is over the board or at work on it, and its last turn is stored: a pie tapped now is paid for at once. A
/// booster that waits for its target with its instructions put away leaves the board to the player's taps.
bool BoardIsClear(const GameManager& game) {
    if (!game.IsPlaying() || game.IsBusy() || UserProperty::IsGameOver() != 0) return false;
    if (LocalData::TurnHeld() || UseBoosterPopup::Ins()) return false;
    if (Ads::IsShowing(AdsType::INTERSTITIAL) || Ads::IsShowing(AdsType::REWARDED) ||
        Ads::IsShowing(AdsType::RWD_INTER))
        return false;
    return Popups::Ins().VisibleCount() == 0 && Popups::Ins().QueueLength() == 0;
}

}  // namespace

void UICustomPieFillbar::OnUpdate() {
    Fill();
    ServePie();
}

void UICustomPieFillbar::OnEnable() {
    FollowLevel(this, &UICustomPieFillbar::CheckLockGroup);
}

void UICustomPieFillbar::CheckLockGroup() {
    if (!lockedGroup || !unlockedGroup) return;
    const bool unlocked = UserProperty::Level() > 1 || UserProperty::CurrentMapIndex() > 0;
    unlockedGroup->SetActive(unlocked);
    lockedGroup->SetActive(!unlocked);
}

void UICustomPieFillbar::Fill() {
    const float ratio = FillRatio(UserProperty::Pie(), UserProperty::MaxPie());
    GlideFill(*mask, ratio);
    progressText->SetText(fmt::format("{:.0f}%", std::floor(ratio * 100)));
}

void UICustomPieFillbar::ServePie() {
    const Handle<GameManager> game = GameManager::TryIns();
    if (!game || !game->progress || !BoardIsClear(*game)) return;
    if (!UserBoardSaveData::Ins().pieOffer.owed) return game->progress->OnPieUp();
    if (!game->progress->PieOut() && !PieSpinPopup::Instance()) PieSpinPopup::Show();
}

}  // namespace pelora
