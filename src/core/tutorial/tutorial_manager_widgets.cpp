/*
 * Builds the tutorial's widgets and points them at what the player must tap. InitUI makes the
 * dialog and the instruction from the tutorial's templates and ties their events to CloseStep, so
 * hiding the one or tapping the other ends the step. The focus methods choose the button to listen
 * to and place the frame and the hand. The container, hand, focus and mask are used unchecked, so
 * they must be set before a tutorial starts.
 */
#include "core/tutorial/tutorial_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/canvas.h"

namespace pelora {

template <class Widget>
Handle<Widget> TutorialManager::MakeWidget(const TemplateName& name) {
    const Template* recipe = name.Find();
    if (!recipe) return nullptr;
    Node& node = Instantiate(*recipe, *container, [](Node& made) { made.SetActive(false); });
    // The new widget becomes the last child, so the hand and then the skip button are moved to the
    // end again to stay on top.
    hand->GetNode().SetAsLastSibling();
    if (skipButton) skipButton->GetNode().SetAsLastSibling();
    return node.Require<Widget>();
}

void TutorialManager::InitUI() {
    // The last tutorial's widgets stay, hidden, until the next one starts and replaces them.
    if (dialog_) dialog_->GetNode().Destroy();
    dialog_ = MakeWidget<UITutorialDialog>(tutorial_->defaultDialog);
    if (dialog_) {
        dialog_->OnHide.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial {} isn't set default dialog", tutorial_->name);
    }

    if (instruction_) instruction_->GetNode().Destroy();
    instruction_ = MakeWidget<UITutorialInstruction>(tutorial_->defaultInstruction);
    if (instruction_) {
        instruction_->OnWritingEnded.Add(this, &TutorialManager::YieldToFocusedButton);
        instruction_->OnClicked.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial {} isn't set default instruction", tutorial_->name);
    }

    if (skipButton) skipButton->GetNode().SetActive(tutorial_->allowSkip);
    container->SetActive(true);
    focus->NonForce = tutorial_->nonForce;
    ClearFocus();
}

Handle<UITutorialDialog> TutorialManager::CreateCustomDialog(const TemplateName& dialogTemplate) {
    if (customDialog_) customDialog_->GetNode().Destroy();
    customDialog_ = MakeWidget<UITutorialDialog>(dialogTemplate);
    if (customDialog_) customDialog_->OnHide.Add(stepScope_, [this] { CloseStep(); });
    return customDialog_;
}

bool TutorialManager::ShowDialog(const TutorialStep& step) {
    const Handle<UITutorialDialog> dialog = step.customDialog ? CreateCustomDialog(step.customDialog) : dialog_;
    if (!dialog) {
        Log::Error("Step {} of tutorial {} has no dialog to show", step.id, tutorial_->name);
        return false;
    }
    dialog->Show(step.dialogTitle, step.dialogContent);
    // Comes after Show, since the timer runs only while the dialog is enabled. It hides the
    // dialog, and OnHide then closes the step.
    if (step.autoCloseStep) dialog->HideAfter(step.closeAfterSeconds);
    return true;
}

void TutorialManager::ShowInstruction(const TutorialStep& step) {
    if (instruction_ && !step.instruction.empty()) instruction_->Show(step.instruction, step.showOverlay);
}

void TutorialManager::HideInstruction() {
    if (instruction_) instruction_->Hide();
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
    if (instruction_) instruction_->ShowContinueText(show);
}

void TutorialManager::SetStepFocus(const UITutorialStepFocus& stepFocus) {
    SetFocusedButton(stepFocus.button);
    const Node& target = stepFocus.GetNode();
    if (Canvas::Of(target)) {
        FocusOn(target);
    } else {
        FocusOn(target.Position(), stepFocus.size);
    }
}

void TutorialManager::FocusToTarget(const Node& target) {
    SetFocusedButton(target.Get<Button>());
    FocusOn(target);
}

// Leaves the focused button as it is, unlike FocusToTarget, so the taps that count do not change.
void TutorialManager::FocusToPosition(Vec2 screenPosition, Vec2 focusSize) {
    FocusOn(GetNode().WorldToLocal(screenPosition), focusSize);
}

void TutorialManager::FocusOn(const Node& target) {
    focus->SetStepConfig(currentStep_);
    focus->FocusToTarget(target);
    if (currentStep_ && currentStep_->showHandFocus) hand->Show(target);
}

void TutorialManager::FocusOn(Vec2 position, Vec2 size) {
    focus->SetStepConfig(currentStep_);
    focus->FocusToPosition(position, size);
    if (currentStep_ && currentStep_->showHandFocus) hand->Show(position);
}

void TutorialManager::PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch) {
    // A tap on the instruction could otherwise close the step in the middle of the drag.
    if (!allowTouch && instruction_) instruction_->EnableClick(false);
    hand->PlayDrag(GetNode().WorldToLocal(from), GetNode().WorldToLocal(to), duration);
}

void TutorialManager::SetFocusedButton(Handle<Button> button) {
    // Removed first, so that focusing the same button twice does not count one tap twice against
    // rewind_.
    if (focusedButton_) focusedButton_->onClick.Remove(this, &TutorialManager::OnFocusButtonClicked);
    focusedButton_ = button;
    if (focusedButton_) focusedButton_->onClick.Add(this, &TutorialManager::OnFocusButtonClicked);
    YieldToFocusedButton();
}

void TutorialManager::ClearFocus() {
    focus->Hide();
    hand->Hide();
    SetFocusedButton(nullptr);
}

// The text may end before the focus arrives, or after. Either way only the focused button moves the step on.
void TutorialManager::YieldToFocusedButton() {
    // While the text is still being written, a tap must reach the instruction to complete it;
    // OnWritingEnded then calls this again.
    if (focusedButton_ && instruction_ && !instruction_->Writing()) instruction_->EnableClick(false);
}

void TutorialManager::LockTouchesFor(float seconds, std::function<void()> then) {
    SetTouchLocks(touchLocks_ + 1);
    DelayedCall(stepScope_, seconds, [this, then = std::move(then)] {
        // The lock goes before the follow-up, which may leave the step and set the count to 0;
        // lowering it afterwards would give -1. Two overlapping locks count 1, 2, 1, 0, and the
        // mask goes with the last.
        SetTouchLocks(touchLocks_ - 1);
        then();
    }).SetUnscaled(false);
}

void TutorialManager::SetTouchLocks(int count) {
    touchLocks_ = count;
    lockTouchMask->SetActive(count > 0);
}

}  // namespace pelora
