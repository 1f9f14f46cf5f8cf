/*
 * Plays effects by name through the shared audio player and runs the background music, which comes
 * either from the bgSound handle or from a named track on bgPlayer_. Both kinds of music wait out
 * kMusicGap in a routine before they start, and both share isPlaying_, so a playing named track
 * makes PlayBGMusic() without a name do nothing. OnCreate must run before any named track, since
 * it adds the source that plays it.
 */
#include "board/sound_manager.h"

#include "engine/tween/tween.h"
#include "foundation/audio/mixer_volume.h"
#include "foundation/audio/sound_player.h"

namespace pelora {
namespace {

constexpr char kEffects[] = "Sfx";
constexpr char kMusic[] = "Music";
/// The silence between one piece of music and the next.
constexpr double kMusicGap = 0.2;

}  // namespace

void SoundManager::OnCreate() {
    bgPlayer_ = GetNode().Add<AudioSource>();
}

void SoundManager::PlayOneShot(const std::string& name) {
    const auto [last, isFirst] = lastFrameOf_.try_emplace(name, Time::Frame());
    // The exchange stores the current frame and yields the former one. After a play in frame 40, a
    // second call in frame 40 returns here, while one in frame 41 plays.
    if (!isFirst && std::exchange(last->second, Time::Frame()) == Time::Frame()) return;
    Audio::Ins().Play(kEffects, name);
}

void SoundManager::PlayOneShot(std::string name, float delay) {
    DelayedCall(*this, delay, [this, name] { PlayOneShot(name); });
}

Handle<Voice> SoundManager::PlaySoundSfxReturn(const std::string& name) {
    if (prevSound_) prevSound_->Stop();
    return prevSound_ = Audio::Ins().Play(kEffects, name);
}

void SoundManager::PlayBGMusic() {
    if (!isPlaying_ && bgSound) StartBgSound();
}

Routine SoundManager::StartBgSound() {
    Audio::Ins().StopAll();
    co_await Seconds(kMusicGap);
    bgSound->loop = true;
    bgSound->Play();
    isPlaying_ = true;
}

void SoundManager::PlayBGMusic(std::string name) {
    if (isPlaying_ && playingSoundName_ == name) return;
    playingSoundName_ = std::move(name);
    // Without this, a track asked for during the gap would leave the earlier start waiting, and
    // both would call Play.
    startingTrack_.Stop();
    startingTrack_ = StartTrack();
}

Routine SoundManager::StartTrack() {
    bgPlayer_->Stop();
    bgPlayer_->clip = AudioClip::Of(kMusic, playingSoundName_);
    co_await Seconds(kMusicGap);
    bgPlayer_->Play();
    isPlaying_ = true;
}

void SoundManager::StopBGMusic() {
    Audio::Ins().StopAll();
    isPlaying_ = false;
}

void SoundManager::StopBGM() {
    isPlaying_ = false;
    startingTrack_.Stop();
    bgPlayer_->Stop();
}

void SoundManager::SetMusicVolume(float volume) {
    MixerVolume::SetVolume("music", volume);
}

void SoundManager::SetSoundVolume(float volume) {
    MixerVolume::SetVolume("sfx", volume);
}

void PlaySfx(const std::string& name) {
    if (const auto sounds = SoundManager::TryIns()) sounds->PlayOneShot(name);
}

}  // namespace pelora
