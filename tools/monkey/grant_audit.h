#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace pelora {

/// What the driver's `state` shows of the boosters granted to the player: those noted with the stored run, by stat
/// name, the driver's counts since the launch of the grants handed to the board and of those used, and the granted
/// booster armed and those waiting.
struct GrantsShown {
    std::vector<std::string> noted;
    int granted = 0;
    int used = 0;
    std::optional<std::string> armed;
    std::vector<std::string> waiting;

    static GrantsShown Read(const Json& state);
    /// The noted ones less those granted since the launch, plus those used: at a rest, the number noted at the launch.
    int Balance() const { return static_cast<int>(noted.size()) - granted + used; }
};

/// A granted booster lost, or one too many: what to say, and a journey's check that fails on the same state.
struct GrantFault {
    std::string message;
    std::string check;
};

/// The monkey's ledger of the boosters granted to the player, over all the launches of one data folder. A launch
/// must find noted with the run what the one before left noted, and within a launch every booster granted must be
/// noted (armed, waiting, or at work) until it is used. A use is counted as it begins, and its note stays until the
/// board with its effect is stored, which may be with the effect of the next booster; so away from a rest the balance
/// may be above what the launch found, never below.
class GrantAudit {
public:
    /// Checks what the game shows now. At a rest no booster is at work and the board is stored.
    std::optional<GrantFault> Look(const GrantsShown& shown, bool atRest);
    /// Checks what the game shows just before it quits or is killed, and learns what the next launch must find: at
    /// least what is noted now, and at most as many more as have been used. A use at work keeps its note until its
    /// effect is stored, so a kill brings it back, even where the run in play has dropped the note with a board that
    /// the held turn had not yet written. Before the boot has loaded the run, nothing shown is the run's and nothing
    /// can have been granted: null, and the next launch must find what this one found.
    std::optional<GrantFault> End(const std::optional<GrantsShown>& shown);

private:
    std::optional<GrantFault> Check(const GrantsShown& shown, bool atRest) const;
    /// At the first look of a launch: what it found noted, within what the launch before left.
    void Settle(const GrantsShown& shown);

    /// Noted with the run at the launch.
    int atLaunch_ = 0;
    /// Until the first look of a launch: the most that it may find noted beyond `atLaunch_`.
    std::optional<int> mayFindMore_;
    /// At the last look, to name what has gone since.
    std::vector<std::string> lastNoted_;
    int lastUsed_ = 0;
};

}  // namespace pelora
