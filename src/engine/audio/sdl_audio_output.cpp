/*
 * Makes the voices of `Audio` heard through SDL_mixer. `OpenAudioDevice` starts the SDL audio
 * subsystem and opens the device, and only then builds the output, whose destructor undoes both.
 * `Start` sends a long, unpitched sound to the single music stream if that is free, and everything
 * else to a mixing channel. Later calls find the voice again by its id, in `streamVoice_` or
 * `channels_`; an id found in neither is ignored.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace pelora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

/// The library can only attenuate, so its full volume stands for the mixer's loudest setting, +5 dB.
int ToMixVolume(float gain) {
    // Gain 1 gives 1 / 1.78 * 128, rounded to 72, and anything from 1.78 up gives the full 128.
    constexpr float kLoudestGain = 1.78f;
    return std::lround(std::clamp(gain / kLoudestGain, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// A chunk's samples read `pitch` times as fast.
std::vector<std::int16_t> Resample(const Mix_Chunk& chunk, double pitch) {
    const std::span source(reinterpret_cast<const std::int16_t*>(chunk.abuf), chunk.alen / sizeof(std::int16_t));
    const std::size_t frames = source.size() / kSpeakers;
    // Subtracting after the conversion gives -1 for an empty chunk, where the unsigned count would
    // wrap round.
    const double lastFrame = static_cast<double>(frames) - 1;
    std::vector<std::int16_t> samples;
    // Stops short of the last frame, because each step also reads the frame after. At pitch 1.5
    // the second position is 1.5, halfway between frames 1 and 2.
    for (double position = 0; position < lastFrame; position += pitch) {
        const auto frame = static_cast<std::size_t>(position);
        for (std::size_t at = frame * kSpeakers; at < (frame + 1) * kSpeakers; ++at) {
            samples.push_back(std::lerp(source[at], source[at + kSpeakers], position - frame));
        }
    }
    return samples;
}

/// Effects are decoded at their first use and kept. The library streams one track at a time, so a second one, as in a
/// cross-fade, is decoded whole and dropped when it stops.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() { Mix_AllocateChannels(kChannels); }

    ~SdlAudioOutput() override {
        // Sounds stop and their data is freed while the library is still open; the members' own
        // destruction would come after `Mix_Quit`.
        Mix_HaltChannel(kAllChannels);
        stream_.reset();
        channels_ = {};
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(VoiceId id, const Playback& playback) override {
        if (playback.streamed && playback.pitch == 1 && !Mix_PlayingMusic()) {
            StartStream(id, playback);
        } else {
            StartChannel(id, playback);
        }
        // A sound started during a pause would play at once, so the pause is applied again.
        if (paused_) SetPaused(true);
    }

    void SetGain(VoiceId id, float gain) override {
        if (id == streamVoice_) Mix_VolumeMusic(ToMixVolume(gain));
        if (const auto channel = ChannelOf(id)) Mix_Volume(*channel, ToMixVolume(gain));
    }

    void Stop(VoiceId id) override {
        if (id == streamVoice_) {
            Mix_HaltMusic();
            stream_.reset();
            streamVoice_.reset();
        }
        if (const auto channel = ChannelOf(id)) {
            Mix_HaltChannel(*channel);
            channels_[*channel] = {};
        }
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (paused) {
            Mix_Pause(kAllChannels);
            Mix_PauseMusic();
        } else {
            Mix_Resume(kAllChannels);
            Mix_ResumeMusic();
        }
    }

private:
    /// What plays on a mixing channel, with the sound data that only this voice uses.
    struct Channel {
        std::optional<VoiceId> voice;
        std::vector<std::int16_t> pitchedSamples;
        Chunk ownChunk;
    };

    void StartStream(VoiceId id, const Playback& playback) {
        stream_.reset(Mix_LoadMUS(playback.file.c_str()));
        if (!stream_) return WarnUnplayable(playback);
        streamVoice_ = id;
        Mix_VolumeMusic(ToMixVolume(playback.gain));
        // Here the count is of plays, so 1 means once; `Mix_PlayChannel` counts repeats, so there
        // it is 0.
        Mix_PlayMusic(stream_.get(), playback.loop ? kForever : 1);
    }

    void StartChannel(VoiceId id, const Playback& playback) {
        const int index = Mix_GroupAvailable(kAnyChannel);
        // With all 32 channels busy the sound is dropped, yet its `Voice` still runs its time in
        // `Audio`.
        if (index < 0) return;
        // Also frees the samples of the voice that last used this channel, which is no longer
        // playing.
        Channel& channel = channels_[index] = {.voice = id};

        // A map entry whose decoding failed stays empty, so the next start of that file tries
        // again.
        Chunk& decoded = playback.streamed ? channel.ownChunk : effects_[playback.file];
        if (!decoded) decoded.reset(Mix_LoadWAV(playback.file.c_str()));
        if (!decoded) return WarnUnplayable(playback);

        Mix_Chunk* chunk = decoded.get();
        if (playback.pitch != 1) {
            channel.pitchedSamples = Resample(*chunk, playback.pitch);
            const std::span samples(channel.pitchedSamples);
            // The chunk only points at `pitchedSamples`, so both must live as long as the sound.
            // For a streamed file this also frees the unpitched chunk, which `Resample` has
            // already read.
            channel.ownChunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), samples.size_bytes()));
            chunk = channel.ownChunk.get();
        }
        Mix_Volume(index, ToMixVolume(playback.gain));
        Mix_PlayChannel(index, chunk, playback.loop ? kForever : 0);
    }

    std::optional<int> ChannelOf(VoiceId id) const {
        const auto found = std::ranges::find(channels_, std::optional(id), &Channel::voice);
        if (found == channels_.end()) return std::nullopt;
        return found - channels_.begin();
    }

    static void WarnUnplayable(const Playback& playback) {
        Log::Warning("Cannot play {}: {}", playback.file.string(), Mix_GetError());
    }

    std::map<std::filesystem::path, Chunk> effects_;
    std::array<Channel, kChannels> channels_;
    Music stream_;
    std::optional<VoiceId> streamVoice_;
    bool paused_ = false;
};

/// Discards standard error while it lives. Sound libraries print pages there while they look for a card in vain.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real standard error and not
    // the replacement.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
    // `muted` lasts to the end of the `if`, covering both calls that look for a device, and is
    // gone before the log line.
    if (const MutedStandardError muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No change of format is allowed, because `Resample` reads the samples.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
            return std::make_unique<SdlAudioOutput>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace pelora
