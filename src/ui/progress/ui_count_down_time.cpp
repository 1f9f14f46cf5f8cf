#include "ui/progress/ui_count_down_time.h"

#include <cmath>

#include "engine/data/calendar.h"
#include "foundation/helpers/helper.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

/// A tick waits for its frame.
constexpr double kLateTick = 0.1;

}  // namespace

void UICountDownTime::StartWithDuration(double seconds) {
    if (seconds <= 0) return;
    counting_ = true;
    seconds_ = seconds;
    end_ = Calendar::Ins().UtcNow() + TimeSpan::FromSeconds(seconds);
    Show(seconds_);
    Ticker().Restart();
    AlignTicks();
}

void UICountDownTime::Clear() {
    counting_ = false;
    seconds_ = 0;
    Show(seconds_);
}

std::string UICountDownTime::ToTimeFormat(double seconds) const {
    return Helper::ToHourFormat(RoundToInt(seconds));
}

void UICountDownTime::OnEnable() {
    Ticker().onTick.Add(WhileEnabled(), [this] { OnTick(); });
}

void UICountDownTime::OnTick() {
    if (!counting_) return;
    seconds_ = Calendar::Ins().Until(end_).TotalSeconds();
    if (seconds_ < Time::kTolerance) seconds_ = 0;
    // The tick was meant for a whole second left.
    const double whole = std::round(seconds_);
    Show(std::abs(seconds_ - whole) < kLateTick ? whole : seconds_);
    if (seconds_ > 0) return AlignTicks();
    // What comes after the end shows at once, rather than zero for a tick.
    counting_ = false;
    OnEndCountdown();
}

// Ticks come when whole seconds are left, so that zero shows only at the end, and the end comes in its tick.
void UICountDownTime::AlignTicks() const {
    const double interval = Ticker().interval;
    const double rest = std::fmod(seconds_, interval);
    if (rest > kLateTick || seconds_ < interval) Ticker().TickIn(rest);
}

void UICountDownTime::Show(double seconds) {
    SetPartText(timeText, ToTimeFormat(seconds));
}

}  // namespace pelora
