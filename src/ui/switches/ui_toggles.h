#pragma once

#include "engine/screens/progress_indicator.h"
#include "ui/switches/ui_switcher.h"

namespace pelora {

/// Binds the button on its node to a stored on/off value, and shows that through an indicator, a switcher or both.
class UIBaseToggle : public Component {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
    /// After a click has changed the value.
    virtual void OnStateChanged(bool value) = 0;

    virtual void OnClicked();
    virtual void UpdateUI();

    void OnCreate() override;
    void OnEnable() override;

    Handle<ProgressIndicator> progressor;
    Handle<UISwitcher> switcher;
};

/// The player's music setting; fades the music in and out.
class UIMusicToggle : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;
    void OnStateChanged(bool value) override;
};

/// The player's sound setting; fades the effects in and out.
class UISoundToggle : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;
    void OnStateChanged(bool value) override;
};

/// The player's vibration setting, which each vibration reads for itself.
class UIHapticToggle : public UIBaseToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;
    void OnStateChanged(bool /*value*/) override {}
};

}  // namespace pelora
