/*
 * Shapes progress from 0 to 1 with easing formulas, and reads values from a curve of keys. Except
 * for Bounce, the formulas are written as ease-ins, from which Out and InOut derive the other
 * forms by mirroring. Curve blends between the two keys around a time, with slopes from SlopeAt.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace pelora {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t is about 0.63, which makes the pull back before the move.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
    // The rebounds meet the value 1 at times 1, 2, 2.5 and 2.75, so the pieces join without a
    // jump.
    const float time = t * 2.75f;
    if (time < 1) return Quad(time);
    if (time < 2) return Quad(time - 1.5f) + 0.75f;
    if (time < 2.5f) return Quad(time - 2.25f) + 0.9375f;
    return Quad(time - 2.625f) + 0.984375f;
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Both halves meet at 0.5. For Quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes both ends exact, whatever the formulas round to.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        // Already in its out form, so it is not mirrored.
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than the time, which relies on keys sorted by time. It makes span
    // greater than zero below, even where keys share a time.
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // A cubic through both keys. The slope part is zero at either key, so it bends the path
    // without moving the ends.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The harmonic mean of the slopes on either side keeps the curve from overshooting a key.
float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys_.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    const float before = slope(keys_[index - 1], keys_[index]);
    const float after = slope(keys_[index], keys_[index + 1]);
    // Slopes 1 and 3 give 1.5. At a peak, a dip or a level stretch the product is not positive,
    // and the curve passes the key flat.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace pelora
