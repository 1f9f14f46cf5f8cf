/*
 * Explains the booster in use on a card and tells the other screens, by events, when that begins
 * and ends. Show fills the card from the booster's data, OnShow clears the overlay away from the
 * board, and HideTitleLayout removes the card early.
 */
#include "screens/run/use_booster_popup.h"

#include "engine/graphics/visual_tweens.h"
#include "engine/screens/messages.h"
#include "screens/instance_of.h"
#include "screens/screen_events.h"

namespace pelora {
namespace {

constexpr double kOverlaySeconds = 0.75;

}  // namespace

Handle<UseBoosterPopup> UseBoosterPopup::Ins() {
    return InstanceOf<UseBoosterPopup>();
}

UseBoosterPopup& UseBoosterPopup::Show(const BoosterData& booster, std::string description, bool showPlayerTray) {
    if (const auto last = Ins()) last->GetWindow().Hide(true);

    auto& popup = BasePopup::Show<UseBoosterPopup>(kName, PopupShowMethod::NO_QUEUE);
    InstanceOf<UseBoosterPopup>() = popup;
    // Kept for OnShow, which sends kShowPlayerTrayBG only when this is set.
    popup.showPlayerTray_ = showPlayerTray;
    popup.titleText->SetText(booster.BoosterName);
    popup.descriptionText->SetText(std::move(description));
    popup.boosterIcon->sprite = booster.BoosterIcon;
    popup.boosterIcon->GetNode().SetSize(Vec2(booster.IconWidth, booster.IconHeight));
    popup.boosterIcon->GetNode().SetLocalScale(booster.IconScale);
    return popup;
}

void UseBoosterPopup::OnShow() {
    Popup::OnShow();
    GameEvents::Send(ScreenEvents::kShowOnUseBoosterPopup);
    // Touches pass from the start, without waiting for the fade of 0.75 seconds.
    overlayCG->blocksRaycasts = false;
    TweenFade(*overlayImage, 0, kOverlaySeconds);
    if (showPlayerTray_) GameEvents::Send(ScreenEvents::kShowPlayerTrayBG);
}

void UseBoosterPopup::OnHide() {
    Popup::OnHide();
    GameEvents::Send(ScreenEvents::kHideOnUseBoosterPopup);
}

void UseBoosterPopup::HideTitleLayout(float duration) const {
    // Switched off before the fade, so that the vanishing card no longer catches touches.
    titleLayoutCG->blocksRaycasts = false;
    TweenFade(*titleLayoutCG, 0, duration);
}

}  // namespace pelora
