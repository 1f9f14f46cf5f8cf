/*
 * Builds the conditions that coroutines wait on; each captures its due time or frame when it is
 * made, not when it is awaited.
 */
#include "engine/routines/wait.h"

#include <algorithm>

#include "engine/core/time.h"

namespace pelora {
namespace {

Wait OnClock(double (*clock)(), double seconds) {
    // The frame test makes even Seconds(0) last: made in frame 10, it ends in frame 11 at the
    // earliest.
    return Wait([clock, due = clock() + seconds - Time::kTolerance, frame = Time::Frame()] {
        return Time::Frame() > frame && clock() >= due;
    });
}

}  // namespace

bool Wait::Over() {
    try {
        return over_();
    } catch (...) {
        // Kept for await_resume, which rethrows it inside the coroutine.
        error_ = std::current_exception();
        return true;
    }
}

Wait Seconds(double seconds) {
    return OnClock(&Time::Now, seconds);
}
Wait UnscaledSeconds(double seconds) {
    return OnClock(&Time::Unscaled, seconds);
}
Wait RealSeconds(double seconds) {
    return OnClock(&Time::Real, seconds);
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    // Counts below 1 are treated as 1.
    return Wait([due = Time::Frame() + std::max(count, 1)] { return Time::Frame() >= due; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}  // namespace pelora
