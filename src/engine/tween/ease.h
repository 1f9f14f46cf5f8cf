#pragma once

#include <initializer_list>
#include <vector>

namespace pelora {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutQuint,
    InBack,
    OutBack,
    OutBounce,
};

/// How far a movement has come at the fraction `t` of its time.
float Evaluate(Ease ease, float t);

/// An authored value over time. It passes smoothly through its keys, is level at each turning point and at both
/// ends, and holds the end values outside them.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// The keys ascend in time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    float Evaluate(float time) const;
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace pelora
