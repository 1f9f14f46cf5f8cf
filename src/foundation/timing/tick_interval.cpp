#include "foundation/timing/tick_interval.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace pelora {
namespace {

constexpr int kMostDots = 3;

}  // namespace

void TickInterval::Restart() {
    paused_ = false;
    SetEnabled(true);
    BeginInterval();
}

void TickInterval::TickIn(double seconds) {
    nextTickTime_ = Time::Real() + seconds;
}

void TickInterval::Pause() {
    if (paused_) return;
    paused_ = true;
    pausedTime_ = Time::Real();
    SetEnabled(false);
}

void TickInterval::Resume() {
    if (!paused_) return;
    paused_ = false;
    nextTickTime_ += Time::Real() - pausedTime_;
    SetEnabled(true);
}

double TickInterval::TimeEslaped() const {
    return Time::Real() - lastTickTime_;
}

void TickInterval::OnCreate() {
    nextTickTime_ = lastTickTime_ = Time::Real();
}

void TickInterval::OnUpdate() {
    if (nextTickTime_ > Time::Real() + Time::kTolerance) return;
    // The next interval begins first, so that a handler may move it, and one that throws does not turn it into every
    // frame.
    BeginInterval();
    Guarded(onTick);
}

void TickInterval::BeginInterval() {
    lastTickTime_ = Time::Real();
    nextTickTime_ = lastTickTime_ + interval;
}

std::string LoadingDots::Next(const std::string& text) {
    std::string shown = text + std::string(dots_, '.');
    dots_ = (dots_ + 1) % (kMostDots + 1);
    return shown;
}

}  // namespace pelora
