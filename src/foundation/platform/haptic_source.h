#pragma once

#include "engine/core/component.h"
#include "engine/data/calendar.h"
#include "foundation/foundation_settings.h"
#include "platform/device.h"

namespace pelora {

/// Plays one vibration pattern, at most once in `interval` seconds and only while the player allows vibration.
class HapticSource : public Component {
public:
    HapticType type = HapticType::Selection;
    float interval = 1;

    void Play() {
        const DateTime now = Calendar::Ins().UtcNow();
        if (!FoundationSettings::Ins().HapticOn() || lastTime_.AddSeconds(interval) >= now) return;
        lastTime_ = now;
        DoHaptic(type);
    }

    static void DoHaptic(HapticType pattern) { Service<Haptics>().Play(pattern); }

private:
    DateTime lastTime_;
};

}  // namespace pelora
