#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/data/date_time.h"
#include "engine/text/label.h"
#include "foundation/timing/tick_interval.h"

namespace pelora {

/// Shows the time that is left until something happens. It looks at the calendar at each tick of the `TickInterval` on
/// its node, so that it follows every step of the calendar, and catches up at the first tick after it was disabled.
class UICountDownTime : public Component {
public:
    double Seconds() const { return seconds_; }

    /// Replaces whatever time is left. A duration of 0 or less is ignored.
    void StartWithDuration(double seconds);
    /// Drops whatever time is left, without raising the end.
    void Clear();

    /// "00:05", "01:00:00" or "1d 05:03:07".
    virtual std::string ToTimeFormat(double seconds) const;

    void OnEnable() override;

    Handle<Label> timeText;
    /// Raised once for each countdown, at the tick that reaches zero.
    Event<> OnEndCountdown;

private:
    TickInterval& Ticker() const { return GetNode().Require<TickInterval>(); }
    void OnTick();
    void AlignTicks() const;
    void Show(double seconds);

    bool counting_ = false;
    double seconds_ = 0;
    DateTime end_;
};

}  // namespace pelora
