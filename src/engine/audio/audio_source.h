#pragma once

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace pelora {

/// A player of one clip at a time that only its own `Stop`, or being disabled, silences: background music.
class AudioSource : public Component {
public:
    AudioClip clip;
    SoundSettings settings = Audio::SettingsOf("Music");

    /// Starts the clip from its beginning.
    void Play() {
        Stop();
        if (!ActiveAndEnabled()) return;
        settings.standalone = true;
        voice_ = Audio::Ins().Play(clip, settings);
    }

    void Stop() {
        if (voice_) voice_->Stop();
    }

    bool IsPlaying() const { return static_cast<bool>(voice_); }

    void OnDisable() override { Stop(); }

private:
    Handle<Voice> voice_;
};

}  // namespace pelora
