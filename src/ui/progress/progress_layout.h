#pragma once

#include "ui/progress/ui_count_down_time.h"
#include "ui/progress/ui_progress.h"
#include "ui/theme/indicators.h"

namespace pelora::theme {

/// An empty bar that reads "0%".
Placed<UIProgressBar, BarPieces> PercentBar(Node& parent, Vec2 size = {600, 56}, Flavor flavor = Flavor::Green);

/// An empty bar that will read "3 / 10".
Placed<UIProgress, BarPieces> CountBar(Node& parent, Vec2 size = {600, 56}, Flavor flavor = Flavor::Green);

/// Makes any label count down.
template <std::derived_from<UICountDownTime> T = UICountDownTime>
Placed<T> CountdownOn(Label& label) {
    label.GetNode().Add<TickInterval>();
    T& countdown = label.GetNode().Add<T>();
    countdown.timeText = label;
    return Place(countdown);
}

/// A pill, 320 by 80, with a clock and the time left.
template <std::derived_from<UICountDownTime> T = UICountDownTime>
Placed<T, CounterPieces> CountdownPill(Node& parent) {
    const auto pill = Counter(parent, "clock").Named("Countdown").Width(320);
    pill.label->SetText("00:00");
    pill.Add<TickInterval>();
    T& countdown = pill.Add<T>();
    countdown.timeText = pill.label;
    return Placed<T, CounterPieces>(countdown, pill);
}

}  // namespace pelora::theme
