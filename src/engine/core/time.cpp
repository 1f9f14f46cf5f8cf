/*
 * Reads and moves the clocks of the current world, which is looked up on each call, so all of
 * these functions throw when there is none.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pelora {
namespace {

constexpr double kLongestGameStep = 0.1;

detail::Clocks& Clocks() {
    return World::Current().Clocks();
}

}  // namespace

double Time::Now() {
    return Clocks().scaled;
}
float Time::Delta() {
    return Clocks().delta;
}
double Time::Unscaled() {
    return Clocks().unscaled;
}
float Time::UnscaledDelta() {
    return Clocks().unscaledDelta;
}
double Time::Real() {
    return Clocks().real;
}
std::int64_t Time::Frame() {
    return Clocks().frame;
}
float Time::Scale() {
    return Clocks().scale;
}
void Time::SetScale(float scale) {
    Clocks().scale = std::max(scale, 0.0f);
}

void detail::Clocks::Advance(double seconds) {
    // The cap comes before the scale: a frame of 0.5 s at scale 2 moves game time by 0.1 * 2 = 0.2
    // s, and the unscaled clocks by the full 0.5 s. At scale 0 game time stands still.
    const double step = std::min(seconds, kLongestGameStep) * scale;
    ++frame;
    scaled += step;
    unscaled += seconds;
    real += seconds;
    delta = static_cast<float>(step);
    unscaledDelta = static_cast<float>(seconds);
}

}  // namespace pelora
