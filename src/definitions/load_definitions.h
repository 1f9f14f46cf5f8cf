#pragma once

#include <string_view>

namespace pelora {

/// Reads every configuration asset of this layer, selects the launch profile and gives the foundation its settings.
/// Throws, naming the file and the key, on the first asset that is missing or faulty: the game must not start on it.
/// A `profileName` takes the place of the configured choice, and must be that of a profile.
void LoadDefinitions(std::string_view profileName = {});

}  // namespace pelora
