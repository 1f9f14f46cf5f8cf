/*
 * Builds the settings and rating popups as trees of nodes and wires their controls into the popup
 * components. Each builder makes the frame, adds the popup to the root, and then fills the popup's
 * handles while it lays out the controls from top to bottom. Both builders are registered under
 * their popup's kName, which is also the name that SettingPopup::Show asks for.
 */
#include "engine/core/template.h"
#include "foundation/audio/mixer_volume.h"
#include "screens/ads/popup_ads.h"
#include "screens/screen_layouts.h"
#include "screens/settings/rating_popup.h"
#include "screens/settings/setting_popup.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

/// In decibels. Below this a slider would only have shades of silence to offer.
constexpr float kQuietest = -36;

Node& SettingRow(Node& panel, std::string_view icon, std::string caption) {
    Node& row = Well(panel).Size(772, 148);
    Icon(Picture(row, "ui/round_strawberry", 104).Inside(kLeft, 22), icon, 66).At(0, 4);
    Heading(row, std::move(caption), 48).Width(210).Align(kLeft).Inside(kLeft, 144, 2);
    return row;
}

SliderSound& VolumeSlider(Node& row, std::string name, std::string volumeParam) {
    // The range runs from -36 to 0 decibels; at -36 SetVolume sends silence in place of the value.
    const auto slider = SliderBar(row, std::move(name), kQuietest, 0, Flavor::Green).Width(410).Inside(kRight, 32);
    auto& sound = slider.Add<SliderSound>();
    sound.slider = slider;
    // The handler keeps its own copy of volumeParam, because the parameter is gone once this
    // function returns. The component lives on the slider's own node, so a reference to it is
    // enough.
    slider->onValueChanged.Add(sound, [&sound, volumeParam](float) { sound.SetVolume(volumeParam); });
    return sound;
}

ToggleSound& VibrationToggle(Node& row) {
    const auto look = ToggleButton(row, "vibrationToggle").Inside(kRight, 40);
    auto& toggle = look.Add<ToggleSound>();
    toggle.button = look;
    // The knob and the label have to start on their on side, since isOn_ starts as true and later
    // moves only mirror them.
    toggle.toggle = look.knob;
    toggle.statusText = look.label;
    toggle.progressBar = look.Add<UIProgressBar>();
    toggle.progressBar->image = look.fill;
    return toggle;
}

void BuildSettingPopup(Node& root) {
    const auto panel = PopupFrame(root, "Settings");
    auto& popup = root.Add<SettingPopup>();
    popup.titleText = panel.title;
    AddNativeAd(root, panel);

    Node& rows = Column(panel, 18);
    popup.musicSlider = VolumeSlider(SettingRow(rows, "music", "Music"), "musicSlider", MixerVolume::MusicParam());
    popup.soundSlider = VolumeSlider(SettingRow(rows, "sound", "Sound"), "soundSlider", MixerVolume::SfxParam());
    popup.vibrationToggle = VibrationToggle(SettingRow(rows, "vibration", "Vibration"));

    // Home and Resume share one row, so that the popup can show or hide both through this one
    // node.
    popup.pauseButtons = Row(panel);
    popup.homeBtn = IconButton(*popup.pauseButtons, "homeBtn", "home", "Home").Width(350);
    const auto resume = IconButton(*popup.pauseButtons, "resumeBtn", "play", "Resume", Flavor::Green).Width(398);
    // Resume does no more than close the popup, so it is listed beside the frame's close button
    // and gets no handler here.
    popup.listCloseButton = {panel.closeButton, resume};
    VersionText(panel).At(kBottom, 0, 82);
    Spacer(panel, 0);
}

void BuildRatingPopup(Node& root) {
    const auto panel = PopupFrame(root, "Rate us", {.ribbon = Flavor::Gold});
    auto& popup = root.Add<RatingPopup>();
    popup.listCloseButton = {panel.closeButton};

    Node& stage = Box(panel, "Heart").Size(772, 260);
    Sunburst(stage, 380, kStrawberry);
    Breathe(Icon(stage, "heart", 220));
    Heading(panel, "Enjoying Half Dozen?", 60);
    Text(panel, "Tap a star to tell us how we are doing.");

    const auto stars = RatingStars(panel);
    popup.rating = stars.Add<UIRatingCustom>();
    // The rating component works on these stars and this button, and the popup reaches them
    // through its rating handle.
    popup.rating->stars = stars.stars;
    popup.rating->ratingButton = TextButton(panel, "ratingButton", "Rate");
}

}  // namespace

void RegisterSettingPopups() {
    Templates::Ins().Add(TemplateKind::Popup, SettingPopup::kName, BuildSettingPopup);
    Templates::Ins().Add(TemplateKind::Popup, RatingPopup::kName, BuildRatingPopup);
}

}  // namespace pelora
