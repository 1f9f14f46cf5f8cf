/*
 * A click inverts the stored value, tells the subclass the new one and then redraws the indicator
 * and the switcher. The toggles hold no copy of the value: they read it from UserData each time,
 * so what they show follows the store. Music and sound also fade a mixer parameter, while
 * vibration needs no more than the stored flag.
 */
#include "ui/switches/ui_toggles.h"

#include "engine/ui/button.h"
#include "foundation/audio/mixer_volume.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

void Fade(const std::string& volumeParam, bool on) {
    constexpr float kFadeSeconds = 0.5f;
    on ? MixerVolume::ToUnmute(volumeParam, kFadeSeconds) : MixerVolume::ToMute(volumeParam, kFadeSeconds);
}

}  // namespace

void UIBaseToggle::OnClicked() {
    // The steps below ask Value() again instead of reusing the negated value, so they act on what
    // was stored.
    SetValue(!Value());
    OnStateChanged(Value());
    UpdateUI();
}

void UIBaseToggle::UpdateUI() {
    if (progressor) progressor->SetProgress(Value() ? 1 : 0);
    if (switcher) switcher->SetOn(Value());
}

void UIBaseToggle::OnCreate() {
    GetNode().Require<Button>().onClick.Add(this, &UIBaseToggle::OnClicked);
}

void UIBaseToggle::OnEnable() {
    // It appears as it stands; only a click is seen to move it.
    if (progressor) progressor->SetProgressInstantly(Value() ? 1 : 0);
    UpdateUI();
}

bool UIMusicToggle::Value() const {
    return UserData::MusicOn();
}

void UIMusicToggle::SetValue(bool value) {
    UserData::SetMusicOn(value);
}

void UIMusicToggle::OnStateChanged(bool value) {
    // OnEnable does not come here, so showing the toggle starts no fade.
    Fade(MixerVolume::MusicParam(), value);
}

bool UISoundToggle::Value() const {
    return UserData::SfxOn();
}

void UISoundToggle::SetValue(bool value) {
    UserData::SetSfxOn(value);
}

void UISoundToggle::OnStateChanged(bool value) {
    Fade(MixerVolume::SfxParam(), value);
}

bool UIHapticToggle::Value() const {
    return UserData::HapticOn();
}

void UIHapticToggle::SetValue(bool value) {
    UserData::SetHapticOn(value);
}

}  // namespace pelora
