#pragma once

#include <string>

#include "engine/routines/task.h"
#include "engine/text/label.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"

namespace pelora {

/// A titled message of a tutorial. Deactivating its node takes it away without `OnHide`, and ends its timer.
class UITutorialDialog : public Component {
public:
    void Show(const std::string& headerText, const std::string& contentText);
    /// Through the animator's `closeTrigger` clip, when there is one.
    void Hide();
    /// In seconds that ignore the time scale.
    void HideAfter(float seconds);
    void CloseAnimationDone();

    void OnCreate() override;

    Handle<Label> header;
    Handle<Label> content;
    Handle<Animator> animator;
    std::string closeTrigger = "Close";
    Event<> OnHide;

private:
    bool open_ = false;
};

/// Writes an instruction letter by letter. The button on its node completes the text with one tap, and raises
/// `OnClicked` with the next.
class UITutorialInstruction : public Component {
public:
    virtual void Show(const std::string& text, bool showOverlay);
    virtual void Hide() { GetNode().SetActive(false); }

    void DisplayInstruction(const std::string& content);
    void DisplayImmediately();
    bool Writing() const { return writing_; }

    /// While it is off, taps pass through to what lies below.
    void EnableClick(bool enabled);
    void ShowContinueText(bool show);

    void OnCreate() override;

    /// May be left out.
    Handle<Node> overlay;
    Handle<Label> instructionText;
    Handle<Node> continueText;
    /// Game seconds for each character; with 0 the text is there at once.
    float writingSpeed = 0.05f;
    Event<> OnClicked;
    Event<> OnWritingEnded;

private:
    Routine WriteInstruction();
    void OnInstructionClicked();

    Routine typewriter_;
    bool writing_ = false;
    bool showContinueText_ = true;
};

}  // namespace pelora
