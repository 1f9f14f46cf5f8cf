#pragma once

#include "engine/routines/task.h"
#include "screens/popup.h"
#include "screens/settings/setting_widgets.h"

namespace pelora {

/// The volumes and the vibration. Opened from the board it is the pause, with a way home.
class SettingPopup : public Popup {
public:
    static constexpr char kName[] = "SettingPopup";

    static SettingPopup& Show() { return BasePopup::Show<SettingPopup>(kName, PopupShowMethod::NO_QUEUE); }

    void OnCreate() override;
    void OnShow() override;

    Handle<SliderSound> musicSlider;
    Handle<SliderSound> soundSlider;
    Handle<ToggleSound> vibrationToggle;
    Handle<Label> titleText;
    Handle<Button> homeBtn;
    /// The buttons that only the pause has.
    Handle<Node> pauseButtons;

private:
    void SetSettingData();
    void OnHomeBtnClick();
    /// A turn under way is first brought to rest, so that the board is left as it is stored. One that ends the run
    /// leaves the way home to the run's end.
    Routine GoHome();

    Routine goingHome_;
};

}  // namespace pelora
