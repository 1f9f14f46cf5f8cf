/*
 * Plays a sound from the database or from a clip, on request or by itself at the start.
 * OnFirstFrame and OnEnable both lead to PlayOnStart, which plays at once or after a delay.
 */
#include "foundation/audio/sound_emitter.h"

#include "engine/tween/tween.h"
#include "foundation/foundation_settings.h"

namespace pelora {

std::string SoundData::Key() const {
    return source == Source::AudioClip ? audioClip.name : AudioClip::Of(databaseName, soundName).name;
}

Handle<Voice> SoundEmitter::Play(const SoundData& sound) const {
    switch (sound.source) {
        case SoundData::Source::Database: return Audio::Ins().Play(sound.databaseName, sound.soundName);
        case SoundData::Source::AudioClip:
            return Audio::Ins().Play(sound.audioClip,
                                     {.volume = volume, .pitch = pitch, .loop = loop, .group = sound.outputMixerGroup});
        case SoundData::Source::Middleware:
            if (FoundationSettings::Ins().VerboseLog()) {
                Log::Info("The sound '{}' is left to the audio middleware", sound.soundName);
            }
            break;
    }
    // Middleware sounds have no voice here, so callers must check the handle.
    return {};
}

void SoundEmitter::OnFirstFrame() {
    initialized_ = true;
    PlayOnStart();
}

void SoundEmitter::OnEnable() {
    // An enable before the first frame is skipped, as OnFirstFrame will start the sound itself.
    if (initialized_) PlayOnStart();
}

void SoundEmitter::PlayOnStart() {
    if (!playOnStart) return;
    if (delayOnStart <= 0) return Play();
    DelayedCall(*this, delayOnStart, [this] { Play(); });
}

}  // namespace pelora
