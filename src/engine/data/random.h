#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/core/world.h"

namespace pelora {

/// A stream of random numbers that is the same for one seed with every compiler and library. Not for secrets.
class RandomSource {
public:
    /// Seeded from the system's entropy.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }

    /// From `min` up to but not including `end`; `min` when there is no such number.
    int Int(int min, int end);
    /// Between `a` and `b`, both included.
    float Float(float a, float b);
    /// From 0 to 1, both included.
    float Value() { return Float(0, 1); }

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) swap(list[left - 1], list[Int(0, left)]);
    }

    /// Dictates where the next draws fall in their ranges: 0 is the lowest possible result and 1 the highest.
    void Script(std::initializer_list<double> fractions) { script_.insert(script_.end(), fractions); }

private:
    std::uint64_t NextBits();
    double NextFraction();

    std::uint64_t state_;
    std::deque<double> script_;
};

/// The random source that the whole game shares, so that one seed reproduces a run.
class Random : public RandomSource, public PerWorld<Random> {
public:
    /// A second stream that the seed leaves alone, for ids that must differ between installations.
    static RandomSource& Entropy() { return Ins().entropy_; }

private:
    RandomSource entropy_;
};

}  // namespace pelora
