/*
 * Connects components of a screen to the tutorial manager. Step handlers and focus targets
 * register when enabled and unregister when disabled, while a trigger starts its tutorial one
 * frame later, if that has not been played and the one it depends on has.
 */
#include "core/tutorial/tutorial_markers.h"

#include <algorithm>

#include "core/tutorial/tutorial_manager.h"
#include "core/tutorial/user_tutorial.h"
#include "engine/routines/wait.h"

namespace pelora {

void TutorialHandler::OnEnable() {
    TutorialManager::Ins().RegisterHandlers(stepHandlers);
}

void TutorialHandler::OnDisable() {
    // The manager may already be gone here, and there is then nothing to unregister from.
    if (const auto manager = TutorialManager::Existing()) manager->UnregisterHandlers(stepHandlers);
}

bool UITutorialStepFocus::Lists(int stepId) const {
    return std::ranges::count(tutorialStepIds, stepId, &TutorialStepId::stepId) > 0;
}

void UITutorialStepFocus::OnCreate() {
    if (!button) button = GetNode().FindInChildren<Button>(Search::All);
}

void UITutorialStepFocus::OnEnable() {
    TutorialManager::Ins().RegisterStepFocus(*this);
}

void UITutorialStepFocus::OnDisable() {
    if (const auto manager = TutorialManager::Existing()) manager->UnregisterStepFocus(*this);
}

void UITutorialTrigger::OnEnable() {
    if (activeOnStart) TriggerUpdate();
}

Routine UITutorialTrigger::TriggerUpdate() {
    co_await NextFrame();
    if (CheckCondition() && !UserTutorial::Ins().IsTutorialPlayed(tutorialId)) {
        TutorialManager::Ins().StartTutorial(tutorialId);
    }
}

bool UITutorialTrigger::CheckCondition() const {
    const TutorialDetail* tutorial = TutorialAsset::Ins().FindTutorial(tutorialId);
    // An unknown tutorial passes too; StartTutorial then ignores it.
    return !tutorial || tutorial->dependOnTutorial == kNoId ||
           UserTutorial::Ins().IsTutorialPlayed(tutorial->dependOnTutorial);
}

}  // namespace pelora
