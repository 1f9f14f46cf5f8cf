#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace pelora {

/// Names a sound: an entry of the sound database, `{"Sfx", "Coin"}`, or a clip on a mixer group.
struct SoundData {
    enum class Source { Database, AudioClip, Middleware };

    std::string databaseName;
    std::string soundName;
    Source source = Source::Database;
    AudioClip audioClip;
    std::string outputMixerGroup;

    /// Equal for equal sounds.
    std::string Key() const;
};

/// What the music and sound players share: starting a sound, and playing by themselves at their first frame and at
/// each later enabling.
class SoundEmitter : public Component {
public:
    bool playOnStart = false;
    /// In real seconds.
    float delayOnStart = 0;

    /// These shape a clip; an entry of the database has settings of its own.
    bool loop = false;
    float volume = 1;
    float pitch = 1;

    virtual void Play() = 0;
    /// No voice when there is no such sound.
    Handle<Voice> Play(const SoundData& sound) const;

    void OnFirstFrame() override;
    void OnEnable() override;

private:
    void PlayOnStart();

    bool initialized_ = false;
};

}  // namespace pelora
