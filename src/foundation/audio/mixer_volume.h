#pragma once

#include <string>

/// Sets, reads and fades the volume parameters of the main mixer, in decibels.
namespace pelora::MixerVolume {

std::string MusicParam();
std::string SfxParam();
std::string IngameSfxParam();

/// Does not stop a fade that is running.
void SetVolume(const std::string& volumeParam, float volume);
float GetVolume(const std::string& volumeParam);

/// Fade to a volume, to silence and to 0 dB, in place of the parameter's last fade. A duration of 0 takes effect at
/// once.
void FadeTo(const std::string& volumeParam, float decibels, float duration);
void ToMute(const std::string& volumeParam, float duration);
void ToUnmute(const std::string& volumeParam, float duration);

}  // namespace pelora::MixerVolume
