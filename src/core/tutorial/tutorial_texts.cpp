/*
 * Shows the words of a tutorial and reports when the player is done with them. The dialog closes
 * once per Show and raises OnHide after its closing clip, if it has one. The instruction uncovers
 * its text over time, raises OnWritingEnded when it is complete, and then takes a tap as
 * OnClicked.
 */
#include "core/tutorial/tutorial_texts.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/routines/wait.h"
#include "foundation/helpers/string_ext.h"

namespace pelora {

void UITutorialDialog::OnCreate() {
    if (!animator) return;
    animator->onFinished.Add(*this, [this](const std::string& clip) {
        if (clip == closeTrigger) CloseAnimationDone();
    });
}

void UITutorialDialog::Show(const std::string& headerText, const std::string& contentText) {
    header->SetText(headerText);
    content->SetText(contentText);
    open_ = true;
    GetNode().SetActive(true);
}

void UITutorialDialog::Hide() {
    // The timer and another caller may both hide the dialog; the second call finds open_ false and
    // raises nothing.
    if (!std::exchange(open_, false)) return;
    if (animator && animator->Has(closeTrigger)) {
        animator->Play(closeTrigger);
    } else {
        CloseAnimationDone();
    }
}

void UITutorialDialog::HideAfter(float seconds) {
    DelayedCall(WhileEnabled(), seconds, [this] { Hide(); });
}

void UITutorialDialog::CloseAnimationDone() {
    // Hidden before OnHide is raised, so a listener that shows the dialog again is not undone.
    GetNode().SetActive(false);
    OnHide();
}

void UITutorialInstruction::OnCreate() {
    GetNode().Require<Button>().onClick.Add(this, &UITutorialInstruction::OnInstructionClicked);
}

void UITutorialInstruction::Show(const std::string& text, bool showOverlay) {
    if (overlay) {
        overlay->SetActive(showOverlay);
    } else if (showOverlay) {
        Log::Error("Require show overlay Instruction but Overlay reference is not set!");
    }
    GetNode().SetActive(true);
    showContinueText_ = true;
    // Comes before the text: with a writingSpeed of 0, OnWritingEnded is raised at once, and a
    // listener may turn clicks off again.
    EnableClick(true);
    DisplayInstruction(text);
}

void UITutorialInstruction::DisplayInstruction(const std::string& content) {
    writing_ = true;
    typewriter_.Stop();
    continueText->SetActive(false);
    instructionText->SetText(StringExt::ToLocalized(content));
    if (writingSpeed > 0) {
        typewriter_ = WriteInstruction();
    } else {
        DisplayImmediately();
    }
}

// The whole text is laid out from the start and only uncovered, so no word jumps to the next line as it grows.
Routine UITutorialInstruction::WriteInstruction() {
    // At 0.05 seconds each, 40 characters take 2 seconds. An empty text goes straight to the end.
    for (int shown = 1; shown <= instructionText->CharacterCount(); ++shown) {
        instructionText->maxVisibleCharacters = shown;
        co_await Seconds(writingSpeed);
    }
    DisplayImmediately();
}

void UITutorialInstruction::DisplayImmediately() {
    // Cleared before OnWritingEnded, as YieldToFocusedButton acts only when Writing() is false.
    writing_ = false;
    typewriter_.Stop();
    instructionText->maxVisibleCharacters.reset();
    continueText->SetActive(showContinueText_);
    OnWritingEnded();
}

void UITutorialInstruction::EnableClick(bool enabled) {
    GetNode().Require<Button>().SetInteractable(enabled);
    GetNode().Require<Graphic>().raycastTarget = enabled;
}

void UITutorialInstruction::ShowContinueText(bool show) {
    showContinueText_ = show;
    continueText->SetActive(show);
}

void UITutorialInstruction::OnInstructionClicked() {
    if (writing_) {
        DisplayImmediately();
    } else {
        OnClicked();
    }
}

}  // namespace pelora
