/*
 * Draws numbers by advancing a 64-bit state and scaling its mixed bits to a fraction from 0 to 1.
 * Scripted fractions are used up first, in order, and leave the state untouched.
 */
#include "engine/data/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pelora {

RandomSource::RandomSource() {
    std::random_device entropy;
    state_ = std::uniform_int_distribution<std::uint64_t>()(entropy);
}

int RandomSource::Int(int min, int end) {
    if (end <= min) return min;
    // Taken in 64 bits, as the span between two ints can overflow an int.
    const std::int64_t count = std::int64_t{end} - min;
    const auto offset = static_cast<std::int64_t>(NextFraction() * static_cast<double>(count));
    // A fraction of 1 gives an offset equal to count: for Int(0, 6) that is 6, cut to 5.
    return static_cast<int>(min + std::min(offset, count - 1));
}

float RandomSource::Float(float a, float b) {
    return static_cast<float>(std::lerp(double{a}, double{b}, NextFraction()));
}

// The SplitMix64 generator.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double RandomSource::NextFraction() {
    constexpr std::uint64_t kLargestMantissa = (std::uint64_t{1} << 53) - 1;
    if (script_.empty()) return static_cast<double>(NextBits() & kLargestMantissa) / kLargestMantissa;
    const double scripted = script_.front();
    script_.pop_front();
    return scripted;
}

}  // namespace pelora
