/*
 * Shows the running game's icon and remaining time, brought up to date whenever `UserGatcha`
 * notifies it.
 */
#include "progression/gacha/views/ui_gatcha_button.h"

#include "progression/gacha/user_gatcha.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UIGatchaButton::OnFirstFrame() {
    button->onClick.Add(*this, [this] { HandleClick(); });
    UserGatcha::Ins().Subscribe(*this);
}

void UIGatchaButton::OnNotify(IObservable&, const Scopes&) {
    const UserGatcha& store = UserGatcha::Ins();
    ShowPart(spinNode, store.Spin() != nullptr);
    ShowPart(luckyBoxesNode, store.LuckyBoxes() != nullptr);
    if (countDownTime) countDownTime->StartWithDuration(store.LastSeconds());
}

void UIGatchaButton::HandleClick() const {
    // With neither game running, this still leads to the boxes' popup, which then says that there
    // is nothing today.
    UserGatcha::Ins().Spin() ? onSpinClick() : onLuckyBoxClick();
}

}  // namespace pelora
