/*
 * Drives an element through its four phases, with one tween at a time carrying it from a start to
 * a finish. `BeginShow` and `BeginHide` set the phase before they raise an event, and `Play` runs
 * the clip and then the matching finish method. Listeners may show or hide the element again from
 * within an event, so the phase is tested anew after them.
 */
#include "engine/screens/screen_element.h"

#include "engine/core/log.h"

namespace pelora {

void ScreenElement::BeginShow(bool instant) {
    if (phase_ == Phase::Hiding) transition_.Complete();
    if (phase_ != Phase::Hidden) return;

    phase_ = Phase::Showing;
    GetNode().SetActive(true);
    if (phase_ == Phase::Showing) Guarded(onShowStarted);
    if (phase_ == Phase::Showing) Play(showClip ? showClip() : UsualShow(), instant, &ScreenElement::FinishShow);
}

void ScreenElement::BeginHide(bool instant) {
    if (phase_ == Phase::Hiding && instant) transition_.Complete();
    if (phase_ == Phase::Hidden || phase_ == Phase::Hiding) return;

    phase_ = Phase::Hiding;
    // Killed and not completed, so a show that is cut short never reaches `FinishShow`.
    transition_.Kill();
    Guarded(onHideStarted);
    if (phase_ == Phase::Hiding) Play(hideClip ? hideClip() : UsualHide(), instant, &ScreenElement::FinishHide);
}

void ScreenElement::StartHidden() {
    GetNode().CreateComponents();
    if (!Visible()) GetNode().SetActive(false);
}

void ScreenElement::Play(const Tween& clip, bool instant, void (ScreenElement::*finish)()) {
    transition_ = Sequence(*this).Append(clip).SetUnscaled().OnComplete([this, finish] { (this->*finish)(); });
    if (instant) transition_.Complete();
}

void ScreenElement::FinishShow() {
    phase_ = Phase::Shown;
    onShowFinished();
}

void ScreenElement::FinishHide() {
    phase_ = Phase::Hidden;
    Guarded(onHideFinished);
    // A listener that has just shown the element again keeps its node active.
    if (phase_ != Phase::Hidden) return;
    GetNode().SetActive(false);
    OnGone();
}

}  // namespace pelora
