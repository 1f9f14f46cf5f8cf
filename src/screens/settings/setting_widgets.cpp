/*
 * Turns the player's use of a slider, switch or name button into settings. A slider's value goes
 * to the mixer and on to the stored volumes, while a switch only flips isOn_ and leaves storing to
 * the listeners of onSwitched. The knob and label are moved by mirroring where they stand, so
 * isOn_ and their positions must change together.
 */
#include "screens/settings/setting_widgets.h"

#include "board/state/user_property.h"
#include "engine/audio/audio.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/mixer_volume.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

// A part at (-60, 4) goes to (60, 4), and mirroring it again brings it back.
Vec2 OtherSide(const Node& part) {
    return part.AnchoredPosition() * Vec2{-1, 1};
}

}  // namespace

void SliderSound::SetVolume(const std::string& volumeParam) const {
    // At its lowest value the slider yields kSilent, both for the mixer and for what is stored.
    const float volume = slider->Value() > slider->minValue ? slider->Value() : Mixer::kSilent;
    MixerVolume::SetVolume(volumeParam, volume);
    // Kept at once, as a switch is, beside a turn that the board holds.
    const SaveAtOnce together;
    if (volumeParam == MixerVolume::MusicParam()) UserProperty::SetMusicVolume(volume);
    if (volumeParam == MixerVolume::SfxParam()) UserProperty::SetSFXVolume(volume);
}

void ToggleSound::SetToggleData(bool isOn) {
    // Mirroring is relative, so setting the same side twice must not move the parts a second time.
    if (isOn != std::exchange(isOn_, isOn)) {
        for (Node* part : {toggle.Get(), &statusText->GetNode()}) part->SetAnchoredPosition(OtherSide(*part));
    }
    progressBar->SetPercent(isOn ? 1 : 0);
    SetToggle(isOn);
}

void ToggleSound::SetToggle(bool isOn) const {
    statusText->SetText(isOn ? "On" : "Off");
}

void ToggleSound::PlayToggleAnim() {
    // A tap during the slide would mirror a halfway position and leave the knob out of place.
    button->SetInteractable(false);
    // The player's choice holds from the tap: the slide only shows it, and a quit within it keeps it.
    isOn_ = !isOn_;
    onSwitched();
    progressBar->SetPercent(isOn_ ? 1 : 0, duration);
    TweenMove(statusText->GetNode(), OtherSide(statusText->GetNode()), duration, Space::Anchored);
    TweenMove(*toggle, OtherSide(*toggle), duration, Space::Anchored).OnComplete([this] {
        button->SetInteractable(true);
        SetToggle(isOn_);
    });
}

void UIChangeNameButton::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(this, &UIChangeNameButton::OnClick);
}

void UIChangeNameButton::OnClick() const {
    // An empty field leaves the present name as it is.
    if (!inputName->Text().empty()) UserData::SetUserName(inputName->Text());
}

}  // namespace pelora
