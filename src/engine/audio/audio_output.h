#pragma once

#include <filesystem>
#include <memory>

namespace pelora {

/// A sound card. It only makes noise: when a voice counts as over is decided by `Audio` on the world's clock, so the
/// game runs the same with or without one.
class AudioOutput {
public:
    using VoiceId = int;

    struct Playback {
        std::filesystem::path file;
        /// Linear, 1 for the file's own loudness.
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Long enough to be read while it plays rather than kept in memory.
        bool streamed = false;
    };

    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId id, const Playback& playback) = 0;
    virtual void SetGain(VoiceId id, float gain) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// The default audio device, or nothing when the machine has none.
std::unique_ptr<AudioOutput> OpenAudioDevice();

}  // namespace pelora
