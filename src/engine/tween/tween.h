#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/routines/wait.h"
#include "engine/tween/ease.h"

namespace pelora {

namespace detail {
struct Timeline;
}

enum class Loop { Restart, Yoyo };

/// A handle to something that plays over time. A tween starts by itself in the next frame, so it can be set up after
/// it is made; it reads its start value only then. It runs on game time, eases out-quad, goes on while its target is
/// inactive, and dies silently with its target. The handle need not be kept, and an empty one ignores everything.
///
///     TweenScale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Burst(); });
///     co_await TweenMove(node, target, 0.5f);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(double seconds) const;
    /// `count` is the number of times it plays in all.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;

    /// Also dies with this owner. Name whoever the callbacks use, when that could go before the target does.
    Tween OwnedBy(const Owner& owner) const;

    /// Each replaces the earlier callback of its kind.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Whether it has yet to complete or be killed.
    bool Active() const;

    bool Endless() const;

    /// With its delay and its loops; an endless tween counts one loop.
    double Duration() const;

    /// Stops where it is, without completing.
    void Kill() const;

    /// Jumps to the end, with all callbacks.
    void Complete() const;

    /// Stops, and puts back the values it started from, also after it has completed.
    void Rewind() const;

    /// Waits until it completes or is killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::Timeline> timeline_;
};

/// Tweens and callbacks laid out in time. A tween that is handed to it must be set up already, and from then on plays
/// only as its part; a part whose own target has gone is passed over. An empty sequence completes in the next frame.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;

    Sequence Insert(double at, const Tween& tween) const;
    Sequence InsertCallback(double at, std::function<void()> callback) const;

    /// Before everything so far.
    Sequence Prepend(const Tween& tween) const;
    Sequence PrependInterval(double seconds) const;
};

/// Given the eased progress, from 0 to 1, shows that moment.
using TweenStep = std::function<void(float)>;

/// The tween that all others are made from. `begin` runs when it starts, reads what it needs and returns the step.
Tween MakeTween(const Owner& target, double seconds, std::function<TweenStep()> begin);

/// Hands values between two ends to `set`.
template <class T, class Setter>
Tween TweenValue(const Owner& target, T from, T to, double seconds, Setter set) {
    return MakeTween(target, seconds, [=]() -> TweenStep {
        return [=](float t) {
            if constexpr (std::is_integral_v<T>) {
                set(t == 1 ? to : static_cast<T>(std::nearbyint(std::lerp(double(from), double(to), double(t)))));
            } else {
                set(Lerp(from, to, t));
            }
        };
    });
}

/// Moves a property from whatever `get` reads at the start.
template <class T, class Getter, class Setter>
Tween TweenProperty(const Owner& target, Getter get, Setter set, T to, double seconds) {
    return MakeTween(target, seconds,
                     [=]() -> TweenStep { return [=, from = T(get())](float t) { set(Lerp(from, to, t)); }; });
}

/// Plays a curve's keyframes, for as long as the curve lasts.
Tween TweenKeyframes(const Owner& target, Curve curve, std::function<void(float)> set);

/// Calls back after unscaled seconds, and never before the next frame.
Tween DelayedCall(const Owner& owner, double seconds, std::function<void()> callback);

/// Kills every tween that has this target or owner. The parts of a sequence go with the sequence only.
void KillTweens(const Owner& target);
bool IsTweening(const Owner& target);

}  // namespace pelora
