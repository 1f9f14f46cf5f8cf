#pragma once

#include <string>

namespace pelora {

class FieldList;

/// A closed interval of floats. Its ends are taken as given; `Validate` orders them.
struct Range {
    float min = 0;
    float max = 0;

    static constexpr Range By(float min, float max) { return {min, max}; }

    float Length() const { return max - min; }
    bool InRange(float value) const { return min <= value && value <= max; }

    /// A uniform draw, both ends included.
    float Random() const;
    /// A draw rounded half to even, so the two ends are half as likely as the values between them.
    int RandomInt() const;

    void Validate();
    /// The length of the overlap of the two ranges.
    float IntersectValue(Range other) const;
    /// `Lerp` and its inverse both stay within their range.
    float Lerp(float t) const;
    float InverLerp(float value) const;
    std::string ToString() const;

    void Fields(FieldList& f);
    bool operator==(const Range&) const = default;
};

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    Size operator*(float value) const { return {width * value, height * value}; }
    bool operator==(const Size&) const = default;
};

}  // namespace pelora
