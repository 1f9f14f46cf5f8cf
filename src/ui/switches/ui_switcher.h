#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace pelora {

/// A part of the screen that shows whether a switcher is on.
class UISwitchTarget : public Component {
public:
    bool On() const { return on_; }
    void SetOn(bool on) {
        on_ = on;
        Show();
    }

private:
    virtual void Show() = 0;

    bool on_ = false;
};

/// One on/off state, which its targets show.
class UISwitcher : public Component {
public:
    explicit UISwitcher(bool on = false) : on_(on) {}

    bool On() const { return on_; }
    /// Does nothing unless it is a change.
    void SetOn(bool on);
    void Toggle() { SetOn(!on_ || !SelfOff); }

    void OnFirstFrame() override { UpdateTargets(); }

    std::vector<Handle<UISwitchTarget>> targets;
    /// Whether `Toggle` may switch it off.
    bool SelfOff = true;
    Event<bool> OnSwitched;

private:
    void UpdateTargets() const;

    bool on_;
};

/// A switcher that the button on its node toggles. Its targets keep their look from the layout until the first change.
class UISwitcherButton : public UISwitcher {
public:
    using UISwitcher::UISwitcher;

    void OnFirstFrame() override;
};

/// Makes a radio group of the switchers at and below its node: switching one on switches the last one off.
class UISwitcherGroup : public Component {
public:
    /// The member that was switched on last.
    void OnSwitched(UISwitcher& switcher);

    void OnFirstFrame() override;

private:
    Handle<UISwitcher> switcherOn_;
};

}  // namespace pelora
