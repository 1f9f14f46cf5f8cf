#pragma once

#include "definitions/settings/global_config.h"
#include "userdata/profile/user_data.h"

namespace pelora {

/// The foundation's settings, with the player's vibration switch added to those of the configuration.
class PlayerSettings : public ConfiguredSettings {
public:
    /// After `LoadDefinitions`. No save entry is read until the switch is asked for.
    static void Provide() { World::Current().Provide<FoundationSettings>(std::make_unique<PlayerSettings>()); }

    bool HapticOn() const override { return UserData::HapticOn(); }
};

}  // namespace pelora
