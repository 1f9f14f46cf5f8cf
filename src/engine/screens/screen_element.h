#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace pelora {

/// What popups, views and drawers have in common: they come and go in animated phases, on unscaled time, and tell
/// when each phase starts and finishes. The node is active from the start of the show to the end of the hide.
class ScreenElement : public Component {
public:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    const std::string& Name() const { return GetNode().Name(); }
    Phase CurrentPhase() const { return phase_; }
    bool Visible() const { return phase_ != Phase::Hidden; }

    /// Whether it is on its way in or out.
    virtual bool InTransition() const { return phase_ == Phase::Showing || phase_ == Phase::Hiding; }

    /// Each makes the animation of a phase, in place of the element's usual one.
    std::function<Tween()> showClip;
    std::function<Tween()> hideClip;

    Event<> onShowStarted;
    Event<> onShowFinished;
    Event<> onHideStarted;
    Event<> onHideFinished;

protected:
    /// Each does nothing when the element is there, or on its way there, already. Unless it is instant, a phase never
    /// finishes inside the call.
    void BeginShow(bool instant);
    void BeginHide(bool instant);

    /// For an element that is laid out in the scene but starts hidden: the components beside it are created, so that
    /// they can listen, but nothing is enabled.
    void StartHidden();

    virtual Tween UsualShow() = 0;
    virtual Tween UsualHide() = 0;

    /// After `onHideFinished`.
    virtual void OnGone() {}

private:
    void Play(const Tween& clip, bool instant, void (ScreenElement::*finish)());
    void FinishShow();
    void FinishHide();

    Phase phase_ = Phase::Hidden;
    Tween transition_;
};

}  // namespace pelora
