/*
 * Shows the player's boxes and opens them for a price. `UpdateBoxDetails` takes up the store's set
 * and gives each view its callback; a click then reaches `OnBoxClicked`, which draws, pays,
 * records and grants, and calls `SetData` again to turn the view over.
 */
#include "progression/gacha/views/ui_lucky_boxes.h"

#include "progression/gacha/user_gatcha.h"
#include "progression/payment.h"
#include "progression/reward_consumer.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UILuckyBox::OnFirstFrame() {
    if (openButton) openButton->onClick.Add(*this, [this] { onBoxClicked(*this); });
}

void UILuckyBox::SetData(const LuckyBoxPtr& box) {
    luckyBox_ = box;
    if (openButton) openButton->SetInteractable(!box->Opened());
    ShowPart(closeNode, !box->Opened());
    ShowPart(openedNode, box->Opened());
    if (const LuckyBoxConfig* prize = box->Config(); prize && reward) reward->SetData(prize->reward);
}

void UILuckyBoxesController::OnFirstFrame() {
    UpdateBoxDetails();
    initialized_ = true;
}

void UILuckyBoxesController::OnEnable() {
    // The first fill belongs to `OnFirstFrame`; until then there is nothing to refresh.
    if (!initialized_) return;
    UpdateBoxDetails();
    price->UpdateUI();
}

void UILuckyBoxesController::UpdateBoxDetails() {
    const UserGatcha& store = UserGatcha::Ins();
    if (!store.LuckyBoxes() || store.LuckyBoxes() == luckyBoxes_) return;
    luckyBoxes_ = store.LuckyBoxes();
    views_.SetList(boxContainer, luckyBoxes_->Boxes(),
                   [this](UILuckyBox& view) { view.onBoxClicked = {this, &UILuckyBoxesController::OnBoxClicked}; });
    price->SetPrice(luckyBoxes_->Detail()->cost);
    if (countDownTime) countDownTime->StartWithDuration(store.LastSeconds());
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& view) {
    // A copy, so that the box stays alive whatever listeners do to the view.
    const LuckyBoxPtr box = view.LuckyBox();
    if (box->Opened() || !price->UserCanPay()) return;
    // Drawing changes nothing, so it can come before the payment. The prize counts as taken only
    // from `SetBoxOpened` on.
    const LuckyBoxConfig& prize = luckyBoxes_->OpenRandomBox();
    {
        // The price, the opened box and its prize, or none of them.
        const SaveAtOnce together;
        Payment::Pay(luckyBoxes_->Detail()->cost);
        luckyBoxes_->SetBoxOpened(*box, prize);
        RewardConsumer::ConsumeReward(prize.reward, 1);
    }
    view.SetData(box);
    price->UpdateUI();
}

}  // namespace pelora
