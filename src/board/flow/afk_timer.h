#pragma once

#include "engine/text/label.h"

namespace pelora {

/// Notices that the player has left the board alone for a while, so that the next placement brings an interstitial.
/// An open popup or a showing ad counts as activity. Once it has fired, activity no longer resets it.
class AFKTimer : public Component {
public:
    float afkTime = 30;

    bool HasBeenAFK() const { return hasBeenAFK_; }
    float Timer() const { return timer_; }
    bool IsUserActive() const;

    void ResetAFKTimer();
    void ResetAFKAdTrigger() { afkAdTriggered_ = false; }

    void OnUpdate() override;

private:
    bool hasBeenAFK_ = false;
    bool afkAdTriggered_ = false;
    float timer_ = 0;
};

/// A developer's aid: shows the idle time and the count of placements.
class AFKTimerText : public Component {
public:
    Handle<Label> timerText;
    Handle<Label> draggedPotText;

    void OnUpdate() override;
};

}  // namespace pelora
