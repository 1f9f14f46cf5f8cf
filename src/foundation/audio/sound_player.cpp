/*
 * Gates the start of a sound twice: by the voice this player still holds, and by a table of window
 * ends per sound key that the players of a world share.
 */
#include "foundation/audio/sound_player.h"

#include <map>

namespace pelora {
namespace {

struct PlayingChannels : PerWorld<PlayingChannels> {
    std::map<std::string, double> windowEnds;
};

}  // namespace

void SoundPlayer::Play() {
    if (soundController_ || (singleChannel && CheckSingleChannel(Id()))) return;
    soundController_ = Play(soundData);
    // Only a sound that got a voice opens the window, so a failed start blocks nobody.
    if (soundController_ && singleChannel) UpdateSingleChannel(Id(), skipDuration);
}

void SoundPlayer::Stop() {
    if (soundController_) soundController_->Stop();
}

bool SoundPlayer::CheckSingleChannel(const std::string& key) {
    return Time::Now() + Time::kTolerance < PlayingChannels::Ins().windowEnds[key];
}

void SoundPlayer::UpdateSingleChannel(const std::string& key, float seconds) {
    PlayingChannels::Ins().windowEnds[key] = Time::Now() + seconds;
}

}  // namespace pelora
