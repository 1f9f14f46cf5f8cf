#pragma once

#include <filesystem>
#include <optional>

namespace pelora {

/// The seconds that a WAV or Ogg Vorbis file plays for, read from its framing without decoding it.
/// Nothing when the file is missing or is neither.
std::optional<double> SoundFileDuration(const std::filesystem::path& file);

}  // namespace pelora
