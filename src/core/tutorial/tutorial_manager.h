#pragma once

#include <deque>
#include <functional>
#include <list>
#include <vector>

#include "core/tutorial/tutorial_markers.h"
#include "core/tutorial/tutorial_pointers.h"
#include "core/tutorial/tutorial_texts.h"
#include "foundation/singleton_mono.h"

namespace pelora {

struct ActionData;

/// Runs one tutorial at a time: shows each step's dialog or instruction, puts the focus and the hand on what the player
/// must tap, waits for taps, timers or game actions, and records the tutorial as played. A step closes at most once,
/// and whatever it was still waiting for ends with it.
class TutorialManager : public SingletonMono<TutorialManager> {
public:
    /// From the saved step, if there is one. Refused while another tutorial runs.
    void StartTutorial(TutorialId tutorialId);
    /// For a step that neither moves on by itself nor waits for a game action.
    void ProcessNextStep(TutorialId tutorialId);
    void SkipTutorial();
    void EndTutorial(bool bySkip);
    /// Records a tutorial that is not running as played.
    void DropTutorial(TutorialId tutorialId) const;

    bool IsTutorialPlaying() const { return tutorial_ != nullptr; }
    bool NonForceTutorial() const { return tutorial_ && tutorial_->nonForce; }
    bool IsPlaying(TutorialId tutorialId) const { return tutorial_ && tutorial_->id == tutorialId; }
    bool IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const;
    /// Whether the step is being entered again, after a tap that was not its last.
    bool StepRewinding() const { return stepRewinding_; }

    // For step handlers. Positions are on the screen.
    void FocusToTarget(const Node& target);
    void FocusToPosition(Vec2 screenPosition, Vec2 focusSize);
    void PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch);
    void ShowInstructionTapToContinue(bool show);
    /// A hidden dialog that lasts for the current step and closes it. Empty when there is no such template.
    Handle<UITutorialDialog> CreateCustomDialog(const TemplateName& dialogTemplate);

    void RegisterHandlers(std::list<TutorialStepHandler>& handlers);
    void UnregisterHandlers(std::list<TutorialStepHandler>& handlers);
    void RegisterStepFocus(UITutorialStepFocus& stepFocus);
    void UnregisterStepFocus(UITutorialStepFocus& stepFocus);

    void OnCreate() override;

    /// Takes all touches while it is active.
    Handle<Node> lockTouchMask;
    /// The parent of the widgets.
    Handle<Node> container;
    Handle<UITutorialHand> hand;
    Handle<UITutorialFocus> focus;
    Handle<Button> skipButton;

    Event<const TutorialDetail&> OnTutorialStart;
    Event<const TutorialDetail&> OnTutorialEnd;
    Event<const TutorialStep&> OnTutorialStepEnter;
    Event<const TutorialStep&> OnTutorialStepExit;

private:
    enum class StepPhase { Entering, Shown, Closed };
    using StepEvent = Event<const TutorialStep&>;

    // The course of a tutorial.
    void EnterNextStep();
    void ShowStep();
    void CloseStep();
    void LeaveStep();
    void NotifyStep(const StepEvent& event, StepEvent TutorialStepHandler::* callback);
    void HandleGameAction(const ActionData& action);
    void OnFocusButtonClicked();
    void ListenToAllButtons();

    // Its widgets.
    void InitUI();
    template <class Widget>
    Handle<Widget> MakeWidget(const TemplateName& name);
    bool ShowDialog(const TutorialStep& step);
    void ShowInstruction(const TutorialStep& step);
    void HideInstruction();
    void SetStepFocus(const UITutorialStepFocus& stepFocus);
    void FocusOn(const Node& target);
    void FocusOn(Vec2 position, Vec2 size);
    void SetFocusedButton(Handle<Button> button);
    void ClearFocus();
    void YieldToFocusedButton();
    void LockTouchesFor(float seconds, std::function<void()> then);
    void SetTouchLocks(int count);

    const TutorialDetail* tutorial_ = nullptr;
    /// Those that have not been entered yet.
    std::deque<const TutorialStep*> tutorialSteps_;
    const TutorialStep* currentStep_ = nullptr;
    StepPhase phase_ = StepPhase::Closed;
    int rewind_ = 0;
    int stepCount_ = 0;
    bool stepRewinding_ = false;
    int touchLocks_ = 0;
    /// They own what the current step waits for, and the ears on the buttons of a non-force tutorial.
    CancelScope stepScope_;
    CancelScope tutorialScope_;

    Handle<UITutorialDialog> dialog_;
    Handle<UITutorialDialog> customDialog_;
    Handle<UITutorialInstruction> instruction_;
    Handle<Button> focusedButton_;
    std::vector<Handle<TutorialStepHandler>> stepHandlers_;
    std::vector<Handle<UITutorialStepFocus>> stepFocuses_;
};

}  // namespace pelora
