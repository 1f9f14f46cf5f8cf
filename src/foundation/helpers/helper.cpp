/*
 * Supplies random words, hashes, clock texts and angles. The random draws advance a state kept in
 * the world, so each result depends on the draws before it; the other functions keep no state.
 */
#include "foundation/helpers/helper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/data/date_time.h"
#include "engine/data/random.h"
#include "platform/encoding/crypto.h"

namespace pelora::Helper {

RandWords& Rand() {
    return World::Current().State<RandWords>();
}

std::int32_t GetARandomNumber() {
    auto& [x, y, z, w, seeded] = Rand();
    // Raised in the same step as it is read, so seeding runs once; a caller that raises it
    // beforehand keeps the words it set.
    if (!std::exchange(seeded, true)) {
        const auto below = [](int end) { return Random::Ins().Int(std::numeric_limits<int>::min(), end); };
        x = below(std::numeric_limits<int>::max());
        y = below(213214454);
        z = below(131313212);
        w = below(65014874);
    }
    const std::int32_t t = x ^ (x << 11);
    x = std::exchange(y, std::exchange(z, w));
    return w ^= (w >> 19) ^ t ^ (t >> 8);
}

std::string GenerateSHA256(std::string_view name) {
    Log::Info("Generating SHA256 hash");
    std::string hex = Crypto::ToHex(Crypto::Sha256(name));
    std::ranges::transform(hex, hex.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return hex;
}

std::string ToHourFormat(double seconds) {
    // Rounding to milliseconds first lifts 59.9996 to 60, shown as 01:00 and not 00:59. The sign
    // is dropped.
    const TimeSpan span = TimeSpan::FromSeconds(std::round(std::abs(seconds) * 1000) / 1000);
    const std::string minutes = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    if (span.Days() > 0) return fmt::format("{}d {:02}:{}", span.Days(), span.Hours(), minutes);
    if (span.Hours() > 0) return fmt::format("{:02}:{}", span.Hours(), minutes);
    return minutes;
}

float Rotate2D(Vec2 start, Vec2 end) {
    constexpr float kShortestDirection = 1e-5f;
    const Vec2 direction = glm::distance(start, end) > kShortestDirection ? start - end : Vec2{};
    // atan2 measures from +x, so 90 is taken off to measure from up: (0, 1) gives 0. Equal points
    // give -90.
    return Degrees(std::atan2(direction.y, direction.x)) - 90;
}

}  // namespace pelora::Helper
