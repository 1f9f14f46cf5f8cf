#include "engine/tween/tween.h"

#include "engine/core/world.h"
#include "engine/tween/timeline.h"

namespace pelora {
namespace {

using detail::Timeline;

/// Plays the world's tweens in the order in which they were made, so that the latest wins a contested property.
class TweenPlayer : public PerWorld<TweenPlayer> {
public:
    TweenPlayer() { World::Current().onAnimate.Add(this, &TweenPlayer::Advance); }
    ~TweenPlayer() {
        for (const auto& timeline : playing) timeline->ReleaseCallbacks();
    }

    std::shared_ptr<Timeline> Add(const Owner& owner) {
        auto timeline = std::make_shared<Timeline>();
        timeline->owners.push_back(owner.Life());
        timeline->madeInFrame = Time::Frame();
        return playing.emplace_back(std::move(timeline));
    }

    std::vector<std::shared_ptr<Timeline>> playing;

private:
    void Advance() {
        const std::int64_t frame = Time::Frame();
        const double scaled = Time::Delta();
        const double unscaled = Time::UnscaledDelta();
        for (size_t i = 0, count = playing.size(); i < count; ++i) {
            Timeline& timeline = *playing[i];
            if (timeline.nested || timeline.madeInFrame == frame || !timeline.Active()) continue;
            timeline.elapsed += timeline.unscaled ? unscaled : scaled;
            if (!Guarded([&] { timeline.GoTo(timeline.elapsed, true); })) timeline.killed = true;
        }
        std::erase_if(playing, [](const auto& timeline) {
            if (timeline->nested) return true;
            if (timeline->Active()) return false;
            timeline->ReleaseCallbacks();
            return true;
        });
    }
};

bool BelongsTo(const Timeline& timeline, const Lifetime& owner) {
    return !timeline.nested && std::ranges::find(timeline.owners, owner) != timeline.owners.end();
}

template <class Field, class Value>
Tween With(const std::shared_ptr<Timeline>& timeline, Field Timeline::* field, Value value) {
    if (timeline) (*timeline).*field = std::move(value);
    return Tween(timeline);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(timeline_, &Timeline::ease, ease);
}
Tween Tween::SetEase(Curve curve) const {
    return With(timeline_, &Timeline::curve, std::move(curve));
}
Tween Tween::SetDelay(double seconds) const {
    return With(timeline_, &Timeline::delay, std::max(seconds, 0.0));
}
Tween Tween::SetUnscaled(bool unscaled) const {
    return With(timeline_, &Timeline::unscaled, unscaled);
}

Tween Tween::SetLoops(int count, Loop loop) const {
    With(timeline_, &Timeline::loops, count);
    return With(timeline_, &Timeline::loopKind, loop);
}

Tween Tween::OwnedBy(const Owner& owner) const {
    if (timeline_) timeline_->owners.push_back(owner.Life());
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(timeline_, &Timeline::onStart, std::move(callback));
}
Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(timeline_, &Timeline::onComplete, std::move(callback));
}

bool Tween::Active() const {
    if (!timeline_ || !timeline_->Active()) return false;
    return !timeline_->nested || Tween(timeline_->sequence.lock()).Active();
}

bool Tween::Endless() const {
    return timeline_ && timeline_->loops == kForever;
}

double Tween::Duration() const {
    return timeline_ ? timeline_->Duration() : 0;
}

void Tween::Kill() const {
    if (Active()) timeline_->killed = true;
}

void Tween::Complete() const {
    if (!Active()) return;
    const auto timeline = timeline_;
    if (timeline->loops == kForever) timeline->loops = static_cast<int>(timeline->loop) + 1;
    timeline->GoTo(timeline->Duration(), true);
}

void Tween::Rewind() const {
    if (!timeline_) return;
    timeline_->killed = false;
    timeline_->GoTo(-1, false);
    timeline_->killed = true;
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.Active(); });
}

Sequence::Sequence(const Owner& owner) : Tween(TweenPlayer::Ins().Add(owner)) {
    timeline_->ease = Ease::Linear;
}

Sequence Sequence::Append(const Tween& tween) const {
    if (!timeline_) return *this;
    timeline_->lastAppendedAt = timeline_->length;
    return Join(tween);
}

Sequence Sequence::AppendInterval(double seconds) const {
    if (!timeline_) return *this;
    timeline_->lastAppendedAt = timeline_->length;
    timeline_->length += std::max(seconds, 0.0);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(DelayedCall(World::Current(), 0, std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
    return timeline_ ? Insert(timeline_->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
    if (!timeline_ || !tween.timeline_) return *this;
    tween.timeline_->nested = true;
    tween.timeline_->sequence = timeline_;
    auto& parts = timeline_->parts;
    parts.insert(std::ranges::upper_bound(parts, at, {}, &Timeline::Part::start), {at, tween.timeline_});
    timeline_->length = std::max(timeline_->length, at + tween.Duration());
    return *this;
}

Sequence Sequence::InsertCallback(double at, std::function<void()> callback) const {
    return Insert(at, DelayedCall(World::Current(), 0, std::move(callback)));
}

Sequence Sequence::Prepend(const Tween& tween) const {
    return PrependInterval(tween.Duration()).Insert(0, tween);
}

Sequence Sequence::PrependInterval(double seconds) const {
    if (!timeline_) return *this;
    for (Timeline::Part& part : timeline_->parts) part.start += seconds;
    timeline_->lastAppendedAt += seconds;
    timeline_->length += seconds;
    return *this;
}

Tween MakeTween(const Owner& target, double seconds, std::function<TweenStep()> begin) {
    const auto timeline = TweenPlayer::Ins().Add(target);
    timeline->length = std::max(seconds, 0.0);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Tween TweenKeyframes(const Owner& target, Curve curve, std::function<void(float)> set) {
    const float seconds = curve.Duration();
    return TweenValue(target, 0.0f, seconds, seconds, [=](float time) { set(curve.Evaluate(time)); })
        .SetEase(Ease::Linear);
}

Tween DelayedCall(const Owner& owner, double seconds, std::function<void()> callback) {
    return MakeTween(owner, seconds, nullptr).SetUnscaled().OnComplete(std::move(callback));
}

void KillTweens(const Owner& target) {
    const Lifetime life = target.Life();
    for (const auto& timeline : TweenPlayer::Ins().playing) {
        if (BelongsTo(*timeline, life)) Tween(timeline).Kill();
    }
}

bool IsTweening(const Owner& target) {
    const Lifetime life = target.Life();
    return std::ranges::any_of(TweenPlayer::Ins().playing,
                               [&](const auto& timeline) { return timeline->Active() && BelongsTo(*timeline, life); });
}

}  // namespace pelora
