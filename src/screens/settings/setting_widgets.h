#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "ui/progress/ui_progress.h"

namespace pelora {

/// A slider, in decibels, for one of the mixer's volumes. Its left end is silence.
class SliderSound : public Component {
public:
    /// Gives the slider's value to that mixer parameter, and stores it when it is the music's or the effects'.
    void SetVolume(const std::string& volumeParam) const;

    Handle<Slider> slider;
};

/// An on/off switch, laid out in its on position, whose knob and label change sides.
class ToggleSound : public Component {
public:
    bool IsOn() const { return isOn_; }
    /// At once, and without `onSwitched`.
    void SetToggleData(bool isOn);
    /// Sets only the label.
    void SetToggle(bool isOn) const;
    void ToggleClick() { PlayToggleAnim(); }
    /// Flips it and raises `onSwitched` at once, then slides the knob over. It takes no tap until that is over.
    void PlayToggleAnim();

    void OnCreate() override { button->onClick.Add(this, &ToggleSound::ToggleClick); }

    Handle<Button> button;
    Handle<Node> toggle;
    Handle<Label> statusText;
    Handle<UIProgressBar> progressBar;
    float duration = 0.18f;
    /// Raised at the tap, with `IsOn()` already the new side.
    Callback<> onSwitched;

private:
    bool isOn_ = true;
};

/// Makes the button on its node give the player the name that was typed.
class UIChangeNameButton : public Component {
public:
    void OnClick() const;
    void OnFirstFrame() override;

    Handle<InputField> inputName;
};

}  // namespace pelora
