#pragma once

#include "engine/core/event.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Mutes the music and the effects while their switches are off, and else gives them the player's stored volumes.
class MixerController : public SingletonMono<MixerController> {
public:
    /// Fades both to what the switches say.
    void SetGameSound(float duration);
    /// Sets both to `soundOn` or `soundOff`, whatever the stored volumes.
    void SetGameSound() const;

    /// Each sets a switch and applies it.
    void SetMusicVolume(bool on);
    void SetSfxVolume(bool on);

    /// Fades the music to a volume. Does nothing, and does not call back, while the music is off.
    void SetMusicSound(float volume, float duration, Callback<> callBack = {});

    void OnFirstFrame() override;

    float soundOff = -80;
    float soundOn = 5;
};

}  // namespace pelora
