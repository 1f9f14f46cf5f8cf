#include "screens/settings/setting_popup.h"

#include "board/game_manager.h"
#include "board/state/user_property.h"
#include "engine/screens/messages.h"
#include "screens/ingame/ingame_view.h"
#include "screens/instance_of.h"
#include "screens/run/out_of_space_popup.h"
#include "screens/screen_events.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

/// The last turn left no move: the run ends on the out-of-space popup.
bool RunEnding() {
    return static_cast<bool>(InstanceOf<OutOfSpacePopup>());
}

}  // namespace

void SettingPopup::OnCreate() {
    Popup::OnCreate();
    SetSettingData();
    homeBtn->onClick.Add(this, &SettingPopup::OnHomeBtnClick);
    // The pause belongs to the board, and goes with it when the run ends under it.
    GameEvents::On(ScreenEvents::kBackToMain).Add(*this, [this](const GameEventMessage&) {
        if (pauseButtons->ActiveSelf()) Hide();
    });
}

void SettingPopup::SetSettingData() {
    vibrationToggle->onSwitched = {*this, [this] { UserProperty::SetHapticOn(vibrationToggle->IsOn()); }};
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
    co_await Until([] { return !LocalData::TurnHeld() || RunEnding(); });
    Hide();
    // A turn that left no move ends the run instead, and its popups take the player on from there.
    if (RunEnding()) co_return;
    GameEvents::Send(ScreenEvents::kBackToMain);
    IngameView::Ins()->notificationsManager->Reset();
}

}  // namespace pelora
