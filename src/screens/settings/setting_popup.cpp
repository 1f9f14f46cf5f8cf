#include "screens/settings/setting_popup.h"

#include "board/game_manager.h"
#include "board/state/user_property.h"
#include "engine/screens/messages.h"
#include "screens/ingame/ingame_view.h"
#include "screens/screen_events.h"
#include "userdata/local_data.h"

namespace pelora {

void SettingPopup::OnCreate() {
    Popup::OnCreate();
    SetSettingData();
    homeBtn->onClick.Add(this, &SettingPopup::OnHomeBtnClick);
}

void SettingPopup::SetSettingData() {
    vibrationToggle->onEnd = {*this, [this] { UserProperty::SetHapticOn(vibrationToggle->IsOn()); }};
    musicSlider->slider->SetValueWithoutNotify(UserProperty::MusicVolume());
    soundSlider->slider->SetValueWithoutNotify(UserProperty::SFXVolume());
}

void SettingPopup::OnShow() {
    Popup::OnShow();
    vibrationToggle->SetToggleData(UserProperty::HapticOn());
    const Handle<GameManager> game = GameManager::TryIns();
    const bool isPause = game && game->IsIngame;
    titleText->SetText(isPause ? "Pause" : "Settings");
    pauseButtons->SetActive(isPause);
}

void SettingPopup::OnHomeBtnClick() {
    if (!goingHome_.Running()) goingHome_ = GoHome();
}

Routine SettingPopup::GoHome() {
    co_await Until([] { return !LocalData::TurnHeld(); });
    Hide();
    GameEvents::Send(ScreenEvents::kBackToMain);
    IngameView::Ins()->notificationsManager->Reset();
}

}  // namespace pelora
