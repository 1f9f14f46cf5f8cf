#pragma once

#include <string>

#include "engine/core/world.h"

namespace pelora {

/// All that this layer needs to know of the game's configuration and of the player's choices. The application
/// provides a subclass, `world.Provide<FoundationSettings>(...)`; until then these defaults hold.
class FoundationSettings : public PerWorld<FoundationSettings> {
public:
    virtual ~FoundationSettings() = default;

    virtual bool LogRestApi() const { return false; }
    virtual bool VerboseLog() const { return false; }

    /// The names of the mixer's volume parameters.
    virtual std::string MusicParam() const { return "music"; }
    virtual std::string SfxParam() const { return "sfx"; }
    virtual std::string IngameSfxParam() const { return "ingame-sfx"; }

    /// The address whose answer shows that the device is online.
    virtual std::string ProbeAddress() const { return "local://halfdozen/ping"; }

    /// The player's vibration switch.
    virtual bool HapticOn() const { return true; }
};

}  // namespace pelora
