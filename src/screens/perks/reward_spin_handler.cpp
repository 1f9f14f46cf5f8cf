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
    // A level won behind the popup locks the table's buttons, and only a spin, or what the reels drew before, gives
    // them back.
    FollowLevel(this, &RewardSpinHandler::ShowOrSpin);
}

void RewardSpinHandler::ShowOrSpin() {
    if (!ShowDrawnBefore()) StartAutoScroll();
}

std::vector<Handle<SnapToItem>> RewardSpinHandler::TurningReels() const {
    std::vector<Handle<SnapToItem>> reels = snapToItemList;
    // A reel that cannot turn would never report, and the choice would never come.
    std::erase_if(reels,
                  [](const auto& reel) { return !reel || !reel->GetNode().ActiveInHierarchy() || !reel->CanTurn(); });
    return reels;
}

// All of it or nothing: a reel that no longer offers its perk (a donut upgraded to its top since, say) spins them all.
bool RewardSpinHandler::ShowDrawnBefore() {
    if (GameManager::Ins().LockGiftScroll || !drawnBefore) return false;
    const std::vector<DrawnPerk> drawn = drawnBefore();
    const std::vector<Handle<SnapToItem>> reels = TurningReels();
    if (drawn.empty() || drawn.size() != reels.size()) return false;
    for (std::size_t index = 0; index < reels.size(); ++index) {
        if (!reels[index]->ShowDrawn(drawn[index])) return false;
    }
    pause_.Kill();
    activeList_ = reels;
    OfferChoice();
    return true;
}

void RewardSpinHandler::StartAutoScroll() {
    if (GameManager::Ins().LockGiftScroll) return;
    spinning_ = true;
    ShowExtraButtons(false);
    claimBtnGO->SetActive(false);
    table->hands->HideHands();
    // What a paid respin replaces is gone with the payment.
    onDrawn(std::vector<DrawnPerk>{});

    activeList_ = TurningReels();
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
    std::vector<DrawnPerk> drawn;
    for (const auto& reel : activeList_) drawn.push_back(reel->Drawn());
    onDrawn(drawn);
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
