/*
 * Draws from, measures and interpolates an interval held as two floats. The overlap is right only
 * for ordered ends, which `Validate` restores by swapping.
 */
#include "foundation/helpers/range.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/data/random.h"

namespace pelora {

float Range::Random() const {
    return pelora::Random::Ins().Float(min, max);
}

int Range::RandomInt() const {
    // Equal ends are rounded directly, without using up a draw.
    return RoundToInt(min == max ? min : Random());
}

void Range::Validate() {
    if (min > max) std::swap(min, max);
}

float Range::IntersectValue(Range other) const {
    // (0, 5) and (3, 9) share 2; for disjoint ranges the difference is negative and becomes 0.
    return std::max(0.0f, std::min(max, other.max) - std::max(min, other.min));
}

float Range::Lerp(float t) const {
    return min + Clamp01(t) * Length();
}

float Range::InverLerp(float value) const {
    return InverseLerp(min, max, value);
}

std::string Range::ToString() const {
    return fmt::format("({}, {})", min, max);
}

void Range::Fields(FieldList& f) {
    f("min", min);
    f("max", max);
}

}  // namespace pelora
