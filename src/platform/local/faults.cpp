/*
 * Decides whether a named call runs, waits or fails. A served call is counted, then held while it
 * is stalled, and only then tested for failure, so a failure set during the wait still strikes it.
 * Held calls are looked at again at each frame start and on Clear.
 */
#include "platform/local/faults.h"

#include <algorithm>
#include <utility>

namespace pelora {
namespace {

// A prefix counts only up to a separator: "cloud.doc" does not cover "cloud.documents". The
// equality test comes before the indexing, which would otherwise read past the end.
bool Covers(std::string_view calls, std::string_view call) {
    if (!call.starts_with(calls)) return false;
    return calls.empty() || call == calls || call[calls.size()] == '.' || call[calls.size()] == '/';
}

}  // namespace

Faults::Faults() {
    World::Current().onFrameStart.Add(this, &Faults::ReleaseHeldCalls);
}

void Faults::Fail(std::string calls, int times) {
    // Sets the number anew and does not add to what was left.
    failuresLeft_[std::move(calls)] = times;
}

void Faults::Stall(std::string calls) {
    stalled_.push_back(std::move(calls));
}

void Faults::Clear(std::string_view calls) {
    // Removes faults at or below the given name; clearing "cloud.documents" leaves a fault set on
    // "cloud" in force.
    std::erase_if(failuresLeft_, [&](const auto& failing) { return Covers(calls, failing.first); });
    std::erase_if(stalled_, [&](const std::string& stalled) { return Covers(calls, stalled); });
    ReleaseHeldCalls();
}

int Faults::Count(std::string_view calls) const {
    int total = 0;
    for (const auto& [call, count] : counts_) total += Covers(calls, call) ? count : 0;
    return total;
}

void Faults::Check(const std::string& call) {
    ++counts_[call];
    FailIfDue(call);
}

Task<> Faults::Turn(const std::string& call, double timeout) {
    ++counts_[call];
    if (!Stalled(call)) return {};
    held_.push_back({call, timeout > 0 ? Time::Real() + timeout : std::numeric_limits<double>::infinity()});
    return held_.back().turn.GetTask();
}

void Faults::FailIfDue(const std::string& call) {
    for (auto& [calls, left] : failuresLeft_) {
        if (left <= 0 || !Covers(calls, call)) continue;
        // One call uses up one failure of the first matching entry, even when several cover it.
        --left;
        throw ServiceError(call + " failed");
    }
}

bool Faults::Stalled(std::string_view call) const {
    return std::ranges::any_of(stalled_, [&](const std::string& calls) { return Covers(calls, call); });
}

void Faults::ReleaseHeldCalls() {
    // The list is emptied first, because calls that are still stalled are pushed back onto it
    // during the loop.
    for (HeldCall& held : std::exchange(held_, {})) {
        if (!Stalled(held.call)) {
            held.turn.SetResult();
        } else if (Time::Real() >= held.deadline) {
            held.turn.SetException(ServiceError(held.call + " timed out"));
        } else {
            held_.push_back(std::move(held));
        }
    }
}

}  // namespace pelora
