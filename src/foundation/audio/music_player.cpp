/*
 * Starts, replaces and fades the one background track, whose key and voice the players share
 * through PlayingMusic. Play compares keys, stops the old track, then records and starts the new
 * one.
 */
#include "foundation/audio/music_player.h"

#include <optional>
#include <utility>

#include "engine/tween/tween.h"

namespace pelora {
namespace {

struct PlayingMusic : PerWorld<PlayingMusic> {
    std::optional<std::string> key;
    Handle<Voice> controller;
};

Tween Fade(Voice& voice, float to, float duration) {
    // A voice has one fade at a time; a fade-out during a fade-in starts from the volume reached
    // so far.
    KillTweens(voice);
    return TweenValue(voice, voice.Volume(), to, duration, [&voice](float volume) { voice.SetVolume(volume); })
        .SetEase(Ease::Linear);
}

}  // namespace

void MusicPlayer::Play() {
    PlayingMusic& playing = PlayingMusic::Ins();
    if (playing.key == musicData.Key()) return;
    Stop(playWithFading);
    // Set after Stop, which clears the key.
    playing.key = musicData.Key();
    playing.controller = Play(musicData);
    // The target volume is read before FadeIn sets the voice to 0.
    if (playing.controller && playWithFading) FadeIn(*playing.controller, playing.controller->Volume(), fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
    PlayingMusic& playing = PlayingMusic::Ins();
    playing.key.reset();
    const Handle<Voice> controller = std::exchange(playing.controller, nullptr);
    if (!controller) return;
    if (withFading) {
        FadeOut(*controller, fadingDuration);
    } else {
        controller->Stop();
    }
}

void MusicPlayer::FadeIn(Voice& controller, float endValue, float duration) {
    controller.SetVolume(0);
    Fade(controller, endValue, duration);
}

void MusicPlayer::FadeOut(Voice& controller, float duration) {
    Fade(controller, 0, duration).OnComplete([&controller] { controller.Stop(); });
}

}  // namespace pelora
