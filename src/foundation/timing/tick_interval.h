#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace pelora {

/// Raises `onTick` in its first frame and then every `interval` seconds of real time, while it is enabled.
/// A late tick shifts the schedule: missed ticks are not made up.
class TickInterval : public Component {
public:
    float interval = 1;
    Event<> onTick;

    /// Starts a whole interval from now, without a tick at once.
    void Restart();
    /// The next tick comes so many seconds from now, also when a handler of this tick asks, and whole intervals
    /// follow it.
    void TickIn(double seconds);
    /// A pause keeps the phase: the next tick comes later by the time spent paused.
    void Pause();
    void Resume();

    /// Real seconds since the last tick, pauses included.
    double TimeEslaped() const;
    double NextTickTime() const { return nextTickTime_; }
    double LastTickTime() const { return lastTickTime_; }
    bool Paused() const { return paused_; }
    double PausedTime() const { return pausedTime_; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void BeginInterval();

    double nextTickTime_ = 0;
    double lastTickTime_ = 0;
    double pausedTime_ = 0;
    bool paused_ = false;
};

/// The dots that count after a waiting text: none, one, two, three, and none again, one step a tick.
class LoadingDots {
public:
    /// `text` with the dots of this step, and moves on to the next.
    std::string Next(const std::string& text);
    void Restart() { dots_ = 0; }

private:
    int dots_ = 0;
};

}  // namespace pelora
