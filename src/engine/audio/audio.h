#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/world.h"

namespace pelora {

/// A sound file, named by its path under `content/sounds/` without extension: "Sfx/Pick".
struct AudioClip {
    std::string name;

    /// The clip of an entry of the sound database.
    static AudioClip Of(std::string_view category, std::string_view name);
    bool Exists() const;
};

/// How a clip is played.
struct SoundSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// The mixer parameter that governs it; empty for none.
    std::string group;
    /// `Audio::StopAll` leaves it playing.
    bool standalone = false;
};

/// Named volumes in decibels. One that was never set is 0, the sounds' own loudness.
class Mixer {
public:
    static constexpr float kSilent = -80;

    void Set(const std::string& parameter, float decibels) { decibels_[parameter] = decibels; }
    float Get(std::string_view parameter) const;
    /// The factor by which the parameter scales its sounds.
    float Gain(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> decibels_;
};

/// A sound while it plays. It dies when it ends or is stopped, so a `Handle<Voice>` tells whether it still plays.
class Voice : public Owner {
public:
    const AudioClip& Clip() const { return clip_; }

    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);
    void Stop();

    /// Raised once, when the voice has ended or been stopped.
    Event<> onStop;

private:
    friend class Audio;
    void End();

    AudioOutput::VoiceId id_ = 0;
    AudioClip clip_;
    SoundSettings settings_;
    double secondsLeft_ = 0;
};

/// Plays sounds. The database is the folder `content/sounds/<category>/<name>.wav` or `.ogg`; the category "Music"
/// loops in the mixer group "music", and every other plays once in "sfx".
///
/// Voices run and end on the world's unscaled clock, with or without a device to be heard on.
class Audio : public PerWorld<Audio> {
public:
    static constexpr std::size_t kHistoryLength = 256;

    Audio();

    /// Without an output, as in tests, the game is silent.
    void SetOutput(std::unique_ptr<AudioOutput> output);

    /// Both give no voice for a sound that does not exist.
    Handle<Voice> Play(std::string_view category, std::string_view name);
    Handle<Voice> Play(const AudioClip& clip, SoundSettings settings);
    static SoundSettings SettingsOf(std::string_view category);

    void StopAll();

    /// Holds every voice where it is, as happens by itself while the game is in the background.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    Mixer& MainMixer() { return mixer_; }

    /// Oldest first.
    std::vector<Handle<Voice>> Playing() const;
    /// The names of the latest clips that were started, oldest first.
    const std::deque<std::string>& History() const { return history_; }

private:
    friend struct AudioClip;
    friend class Voice;

    struct ClipFile {
        std::filesystem::path path;
        double seconds = 0;
    };

    const std::optional<ClipFile>& Locate(const AudioClip& clip);
    float GainOf(const Voice& voice) const;
    void Advance();
    void SendGains();
    void SendPause();

    std::unique_ptr<AudioOutput> output_;
    Mixer mixer_;
    std::map<std::string, std::optional<ClipFile>> files_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::deque<std::string> history_;
    AudioOutput::VoiceId lastId_ = 0;
    bool paused_ = false;
};

}  // namespace pelora
