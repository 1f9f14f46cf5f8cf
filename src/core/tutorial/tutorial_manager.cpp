/*
 * Works through a tutorial as a queue of steps. StartTutorial fills the queue, EnterNextStep takes
 * the front step and locks touches for its delay, and ShowStep then puts it on the screen. A tap,
 * a timer or a hidden dialog leads to CloseStep, which enters the next step, ends the tutorial, or
 * waits for a game action or a call of ProcessNextStep. Pending work of a step lives in
 * stepScope_, which LeaveStep cancels, so a late timer cannot touch the step after it.
 */
#include "core/tutorial/tutorial_manager.h"

#include <algorithm>

#include "analytics/tracking_manager.h"
#include "core/core_handler.h"
#include "core/tutorial/user_tutorial.h"

namespace pelora {

void TutorialManager::OnCreate() {
    if (container) container->SetActive(false);
    if (skipButton) skipButton->onClick.Add(this, &TutorialManager::SkipTutorial);
}

void TutorialManager::StartTutorial(TutorialId tutorialId) {
    const TutorialDetail* wanted = TutorialAsset::Ins().FindTutorial(tutorialId);
    if (!wanted || wanted == tutorial_) return;
    if (tutorial_) {
        return Log::Error("Tutorial {} is running. Can not start tutorial {}", tutorial_->name, wanted->name);
    }

    tutorial_ = wanted;
    const std::vector<const TutorialStep*> steps = TutorialAsset::Ins().FindSteps(tutorialId);
    const auto saved = std::ranges::find(steps, UserTutorial::Ins().GetCurrentStep(tutorialId), &TutorialStep::id);
    // With steps 1, 2, 3 and a saved 2, the queue holds 2 and 3. A saved id that matches none of
    // them starts from the beginning.
    tutorialSteps_.assign(saved == steps.end() ? steps.begin() : saved, steps.end());
    stepCount_ = 0;
    InitUI();
    if (wanted->nonForce) ListenToAllButtons();

    OnTutorialStart(*wanted);
    TrackingManager::OnTutorialBegin(wanted->trackingId);
    ProcessNextStep(tutorialId);
}

void TutorialManager::ProcessNextStep(TutorialId tutorialId) {
    if (IsPlaying(tutorialId) && !tutorialSteps_.empty()) EnterNextStep();
}

bool TutorialManager::IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const {
    return currentStep_ && currentStep_->tutorialId == tutorialId && currentStep_->id == stepId.stepId;
}

// Needs a step in the queue, since front() on an empty one is undefined; its callers make sure of
// that.
void TutorialManager::EnterNextStep() {
    LeaveStep();
    const TutorialStep& step = *tutorialSteps_.front();
    tutorialSteps_.pop_front();
    if (step.instruction.empty()) HideInstruction();

    ++stepCount_;
    stepRewinding_ = false;
    rewind_ = step.rewind;
    currentStep_ = &step;
    phase_ = StepPhase::Entering;
    if (step.saveStep) UserTutorial::Ins().SetCurrentStep(tutorial_->id, step.id);
    LockTouchesFor(step.delayStart, [this] { ShowStep(); });
}

void TutorialManager::ShowStep() {
    const TutorialStep& step = *currentStep_;
    phase_ = StepPhase::Shown;
    const auto closeAfter = [this](float seconds) { DelayedCall(stepScope_, seconds, [this] { CloseStep(); }); };

    if (step.HasDialog()) {
        // Without its dialog the step has nothing that the player could close.
        if (!ShowDialog(step)) closeAfter(0);
    } else {
        ShowInstruction(step);
        // The first registered focus that lists the step wins. Once one is found, autoCloseStep is
        // not looked at, so no timer closes the step.
        const auto target = std::ranges::find_if(stepFocuses_, [&](const auto& each) { return each->Lists(step.id); });
        if (target != stepFocuses_.end()) {
            SetStepFocus(**target);
        } else if (step.autoCloseStep) {
            closeAfter(step.closeAfterSeconds);
        }
    }
    // Handlers come last, so a focus they set replaces the one chosen above.
    NotifyStep(OnTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::OnFocusButtonClicked() {
    if (phase_ != StepPhase::Shown) return;
    // A rewind of 3 counts down to 2 and 1, entering the step again for the handlers, and the
    // third tap closes it. With 0 or 1 the first tap does.
    if (--rewind_ <= 0) return CloseStep();
    stepRewinding_ = true;
    NotifyStep(OnTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::CloseStep() {
    if (phase_ != StepPhase::Shown) return;
    const TutorialStep& step = *currentStep_;
    // Taken before the handlers run, because one that enters another step changes stepCount_, and
    // one that ends the tutorial clears tutorial_.
    const std::string& trackingId = tutorial_->trackingId;
    const int number = stepCount_;
    LeaveStep();
    NotifyStep(OnTutorialStepExit, &TutorialStepHandler::onExit);
    TrackingManager::OnTutorialStepCompleted(trackingId, number);
    // A handler may have moved the tutorial on, or ended it.
    if (currentStep_ != &step) return;

    ClearFocus();
    if (tutorialSteps_.empty()) {
        TrackingManager::OnTutorialCompleted(trackingId);
        return EndTutorial(false);
    }
    if (step.autoNextStep) return EnterNextStep();

    HideInstruction();
    if (step.actionTrigger == kNoId) return;
    CoreHandler::OnGameActionEvent().Add(stepScope_, [this](const ActionData& action) { HandleGameAction(action); });
}

void TutorialManager::HandleGameAction(const ActionData& action) {
    if (action.id == currentStep_->actionTrigger) EnterNextStep();
}

void TutorialManager::LeaveStep() {
    phase_ = StepPhase::Closed;
    stepScope_.Cancel();
    // The cancelled calls would have lowered the count, so it is reset here; otherwise the mask
    // would stay up.
    SetTouchLocks(0);
    if (dialog_) dialog_->GetNode().SetActive(false);
    if (customDialog_) customDialog_->GetNode().Destroy();
}

void TutorialManager::NotifyStep(const StepEvent& event, StepEvent TutorialStepHandler::* callback) {
    const TutorialStep& step = *currentStep_;
    event(step);
    // A copy, because a handler may enable or disable a screen and so change stepHandlers_ during
    // the loop.
    for (const Handle<TutorialStepHandler>& handler : std::vector(stepHandlers_)) {
        if (handler && handler->tutorialStep.stepId == step.id) (*handler.*callback)(step);
    }
}

void TutorialManager::SkipTutorial() {
    if (!tutorial_) return;
    TrackingManager::OnTutorialSkipped(tutorial_->trackingId);
    EndTutorial(true);
}

void TutorialManager::EndTutorial(bool bySkip) {
    if (!tutorial_) return;
    const TutorialDetail& tutorial = *tutorial_;
    LeaveStep();
    tutorialScope_.Cancel();
    tutorialSteps_.clear();
    HideInstruction();
    ClearFocus();
    if (skipButton) skipButton->GetNode().SetActive(false);

    // Only a skip with resetOnSkip counts as not played: no end event, no record and no completion
    // action.
    const bool played = !(bySkip && tutorial.resetOnSkip);
    if (played) {
        OnTutorialEnd(tutorial);
        UserTutorial::Ins().OnTutorialEnd(tutorial.id);
    }
    // Cleared before the action goes out, so that a listener can start another tutorial, which
    // StartTutorial refuses while this one is set.
    tutorial_ = nullptr;
    currentStep_ = nullptr;
    if (played) CoreHandler::DoAction(ActionDefinition::CompleteTutorial(tutorial.id), 1);
}

void TutorialManager::DropTutorial(TutorialId tutorialId) const {
    if (IsPlaying(tutorialId)) return Log::Error("Can not drop Tutorial while tutorial have been playing!");
    UserTutorial::Ins().OnTutorialEnd(tutorialId);
}

// The plain click comes first, while the button that closes a step is still the focused one.
void TutorialManager::ListenToAllButtons() {
    for (Button* button : Button::AllActive()) {
        // Its tap would otherwise end the tutorial here as played, before SkipTutorial could count
        // it as a skip.
        if (button == skipButton.Get()) continue;
        button->onPlainClick.Add(tutorialScope_, [this, button] {
            if (button != focusedButton_.Get()) EndTutorial(false);
        });
    }
}

void TutorialManager::RegisterHandlers(std::list<TutorialStepHandler>& handlers) {
    stepHandlers_.insert(stepHandlers_.end(), handlers.begin(), handlers.end());
}

void TutorialManager::UnregisterHandlers(std::list<TutorialStepHandler>& handlers) {
    for (TutorialStepHandler& handler : handlers) std::erase(stepHandlers_, Handle(handler));
}

void TutorialManager::RegisterStepFocus(UITutorialStepFocus& stepFocus) {
    stepFocuses_.emplace_back(stepFocus);
    // The phase is checked first: currentStep_ is null before the first step and after the end,
    // and the phase is Closed then.
    if (phase_ == StepPhase::Closed || !currentStep_->latelyFocus || !stepFocus.Lists(currentStep_->id)) return;
    LockTouchesFor(currentStep_->latelyDelay, [this, target = Handle(stepFocus)] {
        if (target && target->ActiveAndEnabled()) SetStepFocus(*target);
    });
}

void TutorialManager::UnregisterStepFocus(UITutorialStepFocus& stepFocus) {
    std::erase(stepFocuses_, Handle(stepFocus));
}

}  // namespace pelora
