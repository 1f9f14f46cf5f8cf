#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/json.h"

namespace pelora {

/// What the game is still doing by itself; nothing when it waits for the player.
std::optional<std::string_view> PendingActivity();

class Driver;

/// Runs frames until the boot has loaded the player's data, which would otherwise overwrite what a command arranges.
/// Fails at once while the boot waits for a sign-in, and after a minute.
void AwaitBoot(Driver& driver);

/// Adds the members of the `state` answer.
void DescribeState(Json& state);

/// Counts, from the launch on, the granted boosters that the board is handed (by a gift, a perk, a revive or the
/// `booster` command, not as one is resumed) and those of them that act. With the granted boosters noted on the stored
/// run, it is the ledger of what the player has been given: at a rest, the noted ones less those granted, plus those
/// used, stay as they were at the launch.
class GrantLedger {
public:
    explicit GrantLedger(Driver& driver);
    ~GrantLedger();

    /// `grants`: the two counts, and the granted boosters armed and waiting, by name. `pie`: the pies that the bar
    /// has paid for and that are still to be tapped (`owed`), whether one is out, how many have been tapped since the
    /// launch, and the offer that a tapped pie still owes (`offer`, null for none): whether it is open, and the perks
    /// that its reels drew. `giftPerks`: by tray slot, the perks that the reels of an opened gift box drew.
    void Describe(Json& state) const;

private:
    struct Hearing;
    std::unique_ptr<Hearing> hearing_;
    int granted_ = 0;
    int used_ = 0;
    int piesTapped_ = 0;
};

}  // namespace pelora
