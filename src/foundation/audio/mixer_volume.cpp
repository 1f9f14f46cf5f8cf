/*
 * Passes volumes to the main mixer by parameter name and keeps the latest fade of each parameter,
 * so that a new fade can replace it.
 */
#include "foundation/audio/mixer_volume.h"

#include <map>

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "foundation/foundation_settings.h"

namespace pelora::MixerVolume {
namespace {

struct Fades : PerWorld<Fades> {
    std::map<std::string, Tween> byParameter;
};

}  // namespace

std::string MusicParam() {
    return FoundationSettings::Ins().MusicParam();
}

std::string SfxParam() {
    return FoundationSettings::Ins().SfxParam();
}

std::string IngameSfxParam() {
    return FoundationSettings::Ins().IngameSfxParam();
}

void SetVolume(const std::string& volumeParam, float volume) {
    Audio::Ins().MainMixer().Set(volumeParam, volume);
}

float GetVolume(const std::string& volumeParam) {
    return Audio::Ins().MainMixer().Get(volumeParam);
}

void FadeTo(const std::string& volumeParam, float decibels, float duration) {
    Tween& fade = Fades::Ins().byParameter[volumeParam];
    // Killed before the duration is looked at, as a running fade would otherwise overwrite a
    // volume set at once.
    fade.Kill();
    if (duration <= 0) return SetVolume(volumeParam, decibels);
    // The name is captured by value, because the tween goes on calling this after FadeTo has
    // returned.
    const auto write = [volumeParam](float volume) { SetVolume(volumeParam, volume); };
    fade = TweenValue(Fades::Ins(), GetVolume(volumeParam), decibels, duration, write).SetEase(Ease::Linear);
}

void ToMute(const std::string& volumeParam, float duration) {
    FadeTo(volumeParam, Mixer::kSilent, duration);
}

void ToUnmute(const std::string& volumeParam, float duration) {
    FadeTo(volumeParam, 0, duration);
}

}  // namespace pelora::MixerVolume
