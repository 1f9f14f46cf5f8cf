#pragma once

#include <string>

#include "foundation/audio/sound_emitter.h"

namespace pelora {

/// Plays one sound effect, and never a second copy while its own still plays.
class SoundPlayer : public SoundEmitter {
public:
    explicit SoundPlayer(SoundData sound = {}) : soundData(std::move(sound)) {}

    SoundData soundData;
    /// Keeps a burst of events from stacking a sound: of all single-channel players, only one may start it within
    /// `skipDuration` seconds of game time.
    bool singleChannel = false;
    float skipDuration = 0.1f;

    using SoundEmitter::Play;
    void Play() override;
    void Stop();

    /// The channel key.
    std::string Id() const { return soundData.Key(); }

    /// Whether the key is inside its window.
    static bool CheckSingleChannel(const std::string& key);
    /// Blocks the key for so many seconds from now; 0 frees it.
    static void UpdateSingleChannel(const std::string& key, float seconds);

private:
    Handle<Voice> soundController_;
};

}  // namespace pelora
