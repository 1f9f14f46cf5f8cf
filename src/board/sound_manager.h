#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "board/state/game_defines.h"
#include "engine/audio/audio_source.h"
#include "engine/routines/task.h"
#include "foundation/singleton_mono.h"

namespace pelora {

class SoundPlayer;

/// Plays the game's effects and music by name; `SFXDefine` and `BGMDefine` list them.
class SoundManager : public SingletonMono<SoundManager> {
public:
    /// Effects overlap, but one effect starts only once in a frame: copies in step would only be louder.
    void PlayOneShot(const std::string& name);
    /// After so many unscaled seconds.
    void PlayOneShot(std::string name, float delay);

    /// Plays an effect in place of the last one that was played this way.
    void PlaySoundSfx(const std::string& name) { PlaySoundSfxReturn(name); }
    Handle<Voice> PlaySoundSfxReturn(const std::string& name);

    /// Loops `bgSound`, unless music is playing.
    void PlayBGMusic();
    /// Loops a track, unless it is playing already.
    void PlayBGMusic(std::string name);
    /// Stops the effects and `bgSound`. A named track plays on, but may be restarted.
    void StopBGMusic();
    /// Stops the named track.
    void StopBGM();

    /// In decibels.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    Handle<SoundPlayer> bgSound;

    void OnCreate() override;

private:
    Routine StartBgSound();
    Routine StartTrack();

    Handle<AudioSource> bgPlayer_;
    Handle<Voice> prevSound_;
    Routine startingTrack_;
    std::string playingSoundName_;
    bool isPlaying_ = false;
    std::map<std::string, std::int64_t> lastFrameOf_;
};

/// Short for `SoundManager::PlayOneShot`.
void PlaySfx(const std::string& name);

}  // namespace pelora
