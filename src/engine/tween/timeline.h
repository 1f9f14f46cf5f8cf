#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace pelora::detail {

/// The state behind a tween or a sequence: a stretch of time that can be played forwards, and silently backwards.
struct Timeline {
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    bool OwnersAlive() const;
    bool Active() const { return !killed && !completed && OwnersAlive(); }
    double Duration() const { return delay + length * std::max(loops, 1); }

    /// Shows the moment `time` after the start, delay included. Callbacks run only when it is `live`.
    void GoTo(double time, bool live);

    /// Callbacks often hold the handle of their own tween; letting go of them breaks that circle.
    void ReleaseCallbacks();

    std::vector<Lifetime> owners;
    double delay = 0;
    double length = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool unscaled = false;

    std::function<TweenStep()> begin;
    TweenStep step;
    std::vector<Part> parts;
    double lastAppendedAt = 0;

    std::function<void()> onStart;
    std::function<void()> onComplete;

    std::int64_t madeInFrame = 0;
    double elapsed = 0;
    double position = 0;
    std::int64_t loop = 0;
    std::weak_ptr<Timeline> sequence;
    bool nested = false;
    bool started = false;
    bool completed = false;
    bool killed = false;

private:
    bool Stopped() const;
    void ShowLoop(double time, bool live);
    void ShowParts(double time, bool live);
    void TakePartsBack(double time);
    void Call(const std::function<void()>& callback, bool live) const;
};

}  // namespace pelora::detail
