#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace pelora {

/// What this start found damaged in the player's data, each with the copy that was kept of it, for the game to tell
/// the player. Those who find damage report it here and name nobody above them. Damage is repaired where it is found,
/// so the next start finds none, and the player hears of it once.
class DamagedData : public PerWorld<DamagedData> {
public:
    struct Damage {
        /// What was damaged, as the player may look for it in the data folder: "device.db", "the saved UserCurrency".
        std::string what;
        /// The name of the copy that was kept, in the data folder or inside a file of it; empty when there was nothing
        /// in it to keep.
        std::string keptAs;
    };

    /// Outside a world there is nobody to tell.
    static void Report(Damage damage) {
        if (!World::Exists()) return;
        DamagedData& self = Ins();
        self.found_.push_back(std::move(damage));
        self.onReport();
    }

    /// What was reported and not yet taken.
    std::vector<Damage> Take() { return std::exchange(found_, {}); }

    /// Raised after each report.
    Event<> onReport;

private:
    std::vector<Damage> found_;
};

}  // namespace pelora
