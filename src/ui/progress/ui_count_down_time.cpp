#include "ui/progress/ui_count_down_time.h"

#include <utility>

#include "engine/data/calendar.h"
#include "foundation/helpers/helper.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void UICountDownTime::StartWithDuration(double seconds) {
    if (seconds <= 0) return;
    counting_ = true;
    seconds_ = seconds;
    end_ = Calendar::Ins().UtcNow() + TimeSpan::FromSeconds(seconds);
    Show();
    Ticker().Restart();
}

void UICountDownTime::Clear() {
    counting_ = false;
    seconds_ = 0;
    Show();
}

std::string UICountDownTime::ToTimeFormat(double seconds) const {
    return Helper::ToHourFormat(RoundToInt(seconds));
}

void UICountDownTime::OnEnable() {
    Ticker().onTick.Add(WhileEnabled(), [this] { OnTick(); });
}

void UICountDownTime::OnTick() {
    if (seconds_ > 0) {
        seconds_ = (end_ - Calendar::Ins().UtcNow()).TotalSeconds();
        if (seconds_ < Time::kTolerance) seconds_ = 0;
        Show();
    } else if (std::exchange(counting_, false)) {
        Show();
        OnEndCountdown();
    }
}

void UICountDownTime::Show() {
    SetPartText(timeText, ToTimeFormat(seconds_));
}

}  // namespace pelora
