#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace pelora {

/// What this start found damaged in the player's data, each with the copy that was kept of it, for the game to tell
/// the player in words of its own. Those who find damage report it here and name nobody above them. Damage is repaired
/// where it is found, so the next start finds none, and the player hears of it once.
class DamagedData : public PerWorld<DamagedData> {
public:
    struct Damage {
        enum class Kind {
            /// A damaged file: all that could be read of it was taken over, and the file itself was kept as `keptAs`.
            File,
            /// A file with nothing in it, and so nothing to keep.
            EmptyFile,
            /// The log of the latest changes to a file: those changes are lost, and the log was kept as `keptAs`.
            Log,
            /// One saved entry, which starts afresh: the copy `keptAs` is a row of the file `keptIn`. An entry that was
            /// lost with a damaged file has no copy of its own, and `keptIn` is the damaged file that was kept.
            Entry,
            /// A part of one saved entry, which was dropped while the rest of the entry was kept: `part` names it as
            /// the entry stores it, and `count` says how many of its items were lost. The copy `keptAs` of the whole
            /// entry, as it was, is a row of the file `keptIn`.
            Part,
        };
        Kind kind = Kind::File;
        /// The name of the damaged file in the data folder (for a log, the file whose changes it held), or the short
        /// name of the entry's class: "device.db", "UserCurrency".
        std::string what;
        /// The name of the copy that was kept; empty when there was nothing to keep.
        std::string keptAs;
        /// The file of the data folder that holds the copy of an entry.
        std::string keptIn;
        /// For a damaged file: whether rows that could not be read may be lost without a report of their own.
        bool unnamedLosses = false;
        /// For a part of an entry: the field that held it, and how many of its items were dropped.
        std::string part;
        int count = 0;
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
