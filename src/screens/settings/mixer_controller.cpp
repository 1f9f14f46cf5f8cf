/*
 * Applies the stored sound settings to the mixer, once on the first frame and again after each
 * switch. The setters store the switch first, because SetGameSound reads it back from
 * UserProperty.
 */
#include "screens/settings/mixer_controller.h"

#include "board/state/user_property.h"
#include "engine/tween/tween.h"
#include "foundation/audio/mixer_volume.h"

namespace pelora {

using namespace MixerVolume;

void MixerController::OnFirstFrame() {
    SingletonMono::OnFirstFrame();
    SetGameSound(0);
}

void MixerController::SetGameSound(float duration) {
    FadeTo(MusicParam(), UserProperty::MusicOn() ? UserProperty::MusicVolume() : soundOff, duration);
    FadeTo(SfxParam(), UserProperty::SfxOn() ? UserProperty::SFXVolume() : soundOff, duration);
}

void MixerController::SetGameSound() const {
    SetVolume(MusicParam(), UserProperty::MusicOn() ? soundOn : soundOff);
    SetVolume(SfxParam(), UserProperty::SfxOn() ? soundOn : soundOff);
}

void MixerController::SetMusicVolume(bool on) {
    UserProperty::SetMusicOn(on);
    SetGameSound(0);
}

void MixerController::SetSfxVolume(bool on) {
    UserProperty::SetSfxOn(on);
    SetGameSound(0);
}

void MixerController::SetMusicSound(float volume, float duration, Callback<> callBack) {
    if (!UserProperty::MusicOn()) return;
    // The stored volume is left alone, so the next SetGameSound(duration) returns the music to it.
    // The callback runs on its own timer of the same length.
    FadeTo(MusicParam(), volume, duration);
    DelayedCall(*this, duration, std::move(callBack));
}

}  // namespace pelora
