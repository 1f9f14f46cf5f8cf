#pragma once

#include "foundation/audio/sound_emitter.h"

namespace pelora {

/// Plays one track of background music. All music players together play one track at a time, and it goes on until
/// another takes over or `Stop` is called, even when its player has gone.
class MusicPlayer : public SoundEmitter {
public:
    explicit MusicPlayer(SoundData music = {}) : musicData(std::move(music)) { playOnStart = true; }

    SoundData musicData;
    bool playWithFading = true;
    float fadingDuration = 0.5f;

    using SoundEmitter::Play;
    /// Does nothing when this track is the one recorded as playing.
    void Play() override;
    /// Stops the playing track, whichever player started it.
    void Stop(bool withFading);

    static void FadeIn(Voice& controller, float endValue, float duration);
    /// Stops the voice once it is silent.
    static void FadeOut(Voice& controller, float duration);
};

}  // namespace pelora
