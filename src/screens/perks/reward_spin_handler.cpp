#include "screens/perks/reward_spin_handler.h"

#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "screens/watch_stat.h"

namespace pelora {
namespace {

/// Before the reels start, and after they have stopped.
constexpr double kPause = 0.5;

}  // namespace

void RewardSpinHandler::OnCreate() {
    respinBtn->onAdsRewarded.Add(this, &RewardSpinHandler::StartAutoScroll);
}

void RewardSpinHandler::OnEnable() {
    ShowExtraButtons(false);
    for (const auto& reel : snapToItemList) {
        if (reel && reel->infScroll) reel->infScroll->scrollRect->SetEnabled(false);
    }
    // A level won behind the popup locks the table's buttons, and only a spin gives them back.
    FollowLevel(this, &RewardSpinHandler::StartAutoScroll);
}

void RewardSpinHandler::StartAutoScroll() {
    if (GameManager::Ins().LockGiftScroll) return;
    spinning_ = true;
    ShowExtraButtons(false);
    claimBtnGO->SetActive(false);
    table->hands->HideHands();

    activeList_ = snapToItemList;
    // A reel that cannot turn would never report, and the choice would never come.
    std::erase_if(activeList_,
                  [](const auto& reel) { return !reel || !reel->GetNode().ActiveInHierarchy() || !reel->CanTurn(); });
    for (const auto& reel : activeList_) {
        reel->ItemSnapped.Clear();
        reel->SetInteractable(false);
    }
    pause_.Kill();
    pause_ = DelayedCall(WhileEnabled(), kPause, [this] { SpinReels(); });
}

void RewardSpinHandler::SpinReels() {
    numStoppedItems_ = 0;
    for (const auto& reel : activeList_) {
        if (!reel->isAutoScrolling) reel->ToggleAutoScroll();
        reel->ItemSnapped.Set(this, &RewardSpinHandler::OnItemStoppedScrolling);
    }
    if (activeList_.empty()) OnAllItemsStopped();
}

void RewardSpinHandler::OnItemStoppedScrolling() {
    if (++numStoppedItems_ == std::ssize(activeList_)) OnAllItemsStopped();
}

void RewardSpinHandler::OnAllItemsStopped() {
    PlaySfx(SFXDefine::kSpinnerSingle);
    pause_ = DelayedCall(WhileEnabled(), kPause, [this] { OfferChoice(); });
}

void RewardSpinHandler::OfferChoice() {
    spinning_ = false;
    table->SetInteractableUIButtons(true);
    ShowExtraButtons(true);
    table->PointAtPerk();
}

void RewardSpinHandler::ShowExtraButtons(bool shown) {
    respinBtn->GetNode().SetActive(shown);
    viewBoardGO->SetActive(shown);
}

}  // namespace pelora
