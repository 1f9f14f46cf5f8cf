#include "engine/tween/timeline.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace pelora::detail {

bool Timeline::OwnersAlive() const {
    for (const Lifetime& owner : owners) {
        if (!owner.Alive()) return false;
    }
    return true;
}

// Any callback may kill the tween, a sequence around it, or their owners; so this is asked again after each.
bool Timeline::Stopped() const {
    const auto outer = sequence.lock();
    return killed || !OwnersAlive() || (outer && outer->Stopped());
}

void Timeline::GoTo(double time, bool live) {
    if (Stopped()) return;
    time -= delay;
    if (time < -Time::kTolerance) {
        if (started) ShowLoop(time, false);
        started = completed = false;
        loop = 0;
        return;
    }

    if (!std::exchange(started, true)) Call(onStart, live);
    const bool endless = loops == Tween::kForever && !nested;
    const bool atEnd = !endless && time >= length * std::max(loops, 1) - Time::kTolerance;
    if (atEnd && completed) return;

    const auto targetLoop = atEnd        ? std::max(loops, 1) - 1
                            : length > 0 ? static_cast<std::int64_t>(std::max(time, 0.0) / length)
                                         : 0;
    const auto backwards = [&] { return loopKind == Loop::Yoyo && loop % 2 == 1; };
    for (; loop < targetLoop && !Stopped(); ++loop) {
        ShowLoop(backwards() ? -1 : length, live);
        if (loopKind == Loop::Restart) TakePartsBack(-1);
    }
    loop = targetLoop;

    const double inLoop = atEnd ? length : time - loop * length;
    ShowLoop(backwards() ? length - inLoop : inLoop, live);
    completed = atEnd;
    if (atEnd) Call(onComplete, live);
}

void Timeline::ShowLoop(double time, bool live) {
    if (Stopped()) return;
    if (begin) {
        if (!step) step = begin();
        const float t = time < -Time::kTolerance ? 0 : length > 0 ? Clamp01(static_cast<float>(time / length)) : 1;
        step(curve ? curve->Evaluate(t) : Evaluate(ease, t));
    } else if (ease != Ease::Linear && time > 0 && time < length) {
        ShowParts(length * Evaluate(ease, static_cast<float>(time / length)), live);
    } else {
        ShowParts(time, live);
    }
}

void Timeline::ShowParts(double time, bool live) {
    if (time < position) return TakePartsBack(time);
    position = time;
    // By index, because a callback may append to its own sequence.
    for (size_t i = 0; i < parts.size() && parts[i].start <= time + Time::kTolerance; ++i) {
        const Part part = parts[i];
        part.timeline->GoTo(time - part.start, live);
    }
}

void Timeline::TakePartsBack(double time) {
    position = time;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->timeline->GoTo(time - part->start, false);
}

void Timeline::Call(const std::function<void()>& callback, bool live) const {
    // A copy is called, since the callback may replace itself.
    if (live && callback && !Stopped()) Guarded(std::function(callback));
}

void Timeline::ReleaseCallbacks() {
    onStart = onComplete = nullptr;
    for (const Part& part : parts) part.timeline->ReleaseCallbacks();
}

}  // namespace pelora::detail
