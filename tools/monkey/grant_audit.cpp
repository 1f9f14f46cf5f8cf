/*
 * Keeps the ledger of granted boosters and words its faults. Read takes the figures from the
 * driver's state. Look and End pass them to Settle, which fixes at the first look what the launch
 * found, and then to Check, which compares the balance with it. Both remember the notes, so that
 * the next check can name what has gone.
 */
#include "monkey/grant_audit.h"

#include <fmt/ranges.h>

namespace pelora {
namespace {

constexpr std::string_view kGrantedNote = "granted ";

std::string Names(const std::vector<std::string>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

/// What `before` holds and `after` does not, as many times as it holds it more.
std::vector<std::string> Gone(std::vector<std::string> before, const std::vector<std::string>& after) {
    // Erases one match for each name: "a, a, b" before and "a" after leave "a, b".
    for (const std::string& name : after) {
        if (const auto found = std::ranges::find(before, name); found != before.end()) before.erase(found);
    }
    return before;
}

}  // namespace

GrantsShown GrantsShown::Read(const Json& state) {
    GrantsShown shown;
    for (const Json& note : state.At("stored").At("boosters").Items()) {
        if (note.AsText().starts_with(kGrantedNote)) shown.noted.push_back(note.AsText().substr(kGrantedNote.size()));
    }
    const Json& grants = state.At("grants");
    shown.granted = grants.At("granted").AsInt();
    shown.used = grants.At("used").AsInt();
    if (!grants.At("armed").IsNull()) shown.armed = grants.At("armed").AsText();
    for (const Json& name : grants.At("waiting").Items()) shown.waiting.push_back(name.AsText());
    return shown;
}

void GrantAudit::Settle(const GrantsShown& shown) {
    if (!mayFindMore_) return;
    const int balance = shown.Balance();
    // With 3 left noted and 2 used before, a balance of 5 is taken as the new start. A balance of
    // 6 or 2 leaves the start at 3, for Check to report.
    if (balance > atLaunch_ && balance <= atLaunch_ + *mayFindMore_) atLaunch_ = balance;
    mayFindMore_.reset();
}

std::optional<GrantFault> GrantAudit::Look(const GrantsShown& shown, bool atRest) {
    Settle(shown);
    std::optional<GrantFault> fault = Check(shown, atRest);
    lastNoted_ = shown.noted;
    lastUsed_ = shown.used;
    return fault;
}

std::optional<GrantFault> GrantAudit::End(const std::optional<GrantsShown>& shown) {
    // The driver counts uses from the launch, so the next one starts at 0, even when this one
    // showed nothing.
    lastUsed_ = 0;
    if (!shown) return std::nullopt;
    Settle(*shown);
    std::optional<GrantFault> fault = Check(*shown, false);
    // Must follow Check, which still needs the start of the launch that is ending.
    atLaunch_ = static_cast<int>(shown->noted.size());
    mayFindMore_ = shown->used;
    lastNoted_ = shown->noted;
    return fault;
}

// The check is written as the count of uses that would balance the ledger, which a journey can compare.
std::optional<GrantFault> GrantAudit::Check(const GrantsShown& shown, bool atRest) const {
    const int balance = shown.Balance();
    if (balance == atLaunch_ || (balance > atLaunch_ && !atRest)) return std::nullopt;

    const int expected = atLaunch_ + shown.granted - shown.used;
    // Solves the balance for the uses. With 2 at the launch, 1 granted, none used and 2 noted, 3
    // are expected and 1 use would balance, so the check `expect grants.used == 1` fails at 0.
    const int balancingUses = atLaunch_ - static_cast<int>(shown.noted.size()) + shown.granted;
    const bool lost = balance < atLaunch_;
    std::vector<std::string> inPlay = shown.waiting;
    if (shown.armed) inPlay.push_back(*shown.armed);
    const std::vector<std::string> gone = Gone(lastNoted_, shown.noted);
    const std::vector<std::string> unnoted = Gone(inPlay, shown.noted);
    const auto granted = [](const std::vector<std::string>& names) {
        return fmt::format("the granted {} {} lost", Names(names), names.size() > 1 ? "are" : "is");
    };
    std::string what;
    if (!lost) {
        // The causes go from the most certain to the least: a booster in play without a note, then
        // a note gone since the last look, then one that no look ever saw.
        what = "a granted booster is noted once too often";
    } else if (!unnoted.empty()) {
        what = granted(unnoted) + ", armed or waiting but not noted with the run";
    } else if (!gone.empty()) {
        const int usedSince = shown.used - lastUsed_;
        what = granted(gone) + ", gone from the run since the last look" +
               (usedSince > 0 ? fmt::format(" while {} granted were used", usedSince) : "");
    } else {
        what = "a booster granted since the last look is lost before it was seen";
    }
    GrantFault fault;
    fault.message = fmt::format(
        "{}: the ledger expects {}{} noted with the run ({} at the launch, {} granted since and {} used), and the run "
        "notes {} ({}); armed: {}, waiting: {}",
        what, atRest ? "" : "at least ", expected, atLaunch_, shown.granted, shown.used, shown.noted.size(),
        Names(shown.noted), shown.armed.value_or("none"), Names(shown.waiting));
    fault.check = fmt::format("expect grants.used {} {}", atRest ? "==" : ">=", balancingUses);
    return fault;
}

}  // namespace pelora
