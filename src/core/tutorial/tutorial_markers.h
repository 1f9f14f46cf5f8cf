#pragma once

#include <list>
#include <vector>

#include "core/tutorial/tutorial_asset.h"
#include "engine/routines/task.h"
#include "engine/ui/button.h"

// The components through which a screen takes part in tutorials.
namespace pelora {

/// What a screen does when one step is entered and left.
struct TutorialStepHandler : Owner {
    explicit TutorialStepHandler(TutorialStepId step) : tutorialStep(step) {}

    TutorialStepId tutorialStep;
    Event<const TutorialStep&> onEnter;
    Event<const TutorialStep&> onExit;
};

/// Its step handlers are called while it is enabled.
class TutorialHandler : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::list<TutorialStepHandler> stepHandlers;
};

/// Makes its node the target of some steps while it is enabled.
class UITutorialStepFocus : public Component {
public:
    /// Only the step's own id counts, not its tutorial's.
    bool Lists(int stepId) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDestroyed(*this); }

    /// A tap on it moves the step on. The first button at or below the node unless it is given.
    Handle<Button> button;
    /// Of the cut-out, for a node that is not under a canvas.
    Vec2 size{};
    std::vector<TutorialStepId> tutorialStepIds;
    Event<UITutorialStepFocus&> OnDestroyed;
};

/// Starts a tutorial that the player has not been through yet.
class UITutorialTrigger : public Component {
public:
    /// Acts in the next frame, when the screen's targets have registered.
    Routine TriggerUpdate();

    /// Whether the tutorial that this one depends on, if any, has been played.
    virtual bool CheckCondition() const;

    void OnEnable() override;

    /// Triggers each time it is enabled.
    bool activeOnStart = false;
    TutorialId tutorialId;
};

}  // namespace pelora
