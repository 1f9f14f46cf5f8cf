#pragma once

#include <cstdint>

namespace pelora {

/// The world's clocks, in seconds since it was made. They move only between frames.
namespace Time {

/// Game time: follows the time scale, and slows down rather than jump when a frame is very late.
double Now();
float Delta();

/// Time that has passed while the game ran, whatever the time scale.
double Unscaled();
float UnscaledDelta();

/// Time that has passed, also while the game was paused in the background.
double Real();

/// The number of the current frame; the first is 1.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Frame times do not add up exactly; a moment this close counts as reached.
inline constexpr double kTolerance = 1e-5;

}  // namespace Time

namespace detail {

struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;

    void Advance(double seconds);
};

}  // namespace detail
}  // namespace pelora
