#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pelora::Helper {

/// The words of the xorshift generator. They are seeded at the first draw unless `hasSetRandSeed` is set.
struct RandWords {
    std::int32_t Randx = 0;
    std::int32_t Randy = 0;
    std::int32_t Randz = 0;
    std::int32_t Randw = 0;
    bool hasSetRandSeed = false;
};

RandWords& Rand();
std::int32_t GetARandomNumber();

/// 64 upper-case hexadecimal digits.
std::string GenerateSHA256(std::string_view name);

/// "59:59", "01:00:00" or "2d 03:04:05", whichever is the shortest that fits.
std::string ToHourFormat(double seconds);

/// The rotation in degrees that turns "up" toward the direction from `end` to `start`.
float Rotate2D(Vec2 start, Vec2 end);

}  // namespace pelora::Helper
