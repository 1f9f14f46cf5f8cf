/*
 * Keeps an on/off state, updates its targets and then tells listeners; a group listens in order to
 * switch the previous member off.
 */
#include "ui/switches/ui_switcher.h"

#include <utility>

#include "engine/ui/button.h"

namespace pelora {

void UISwitcher::SetOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    UpdateTargets();
    OnSwitched(on);
}

void UISwitcher::UpdateTargets() const {
    for (const Handle<UISwitchTarget>& target : targets) {
        if (target) target->SetOn(on_);
    }
}

void UISwitcherButton::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(this, &UISwitcher::Toggle);
}

void UISwitcherGroup::OnFirstFrame() {
    for (UISwitcher* switcher : GetNode().FindAllInChildren<UISwitcher>(Search::All)) {
        // The first member found on stays on; later ones go off before the group listens to them.
        if (switcherOn_) switcher->SetOn(false);
        if (switcher->On()) switcherOn_ = switcher;
        // A tap on the active member now asks for on again, which changes nothing.
        switcher->SelfOff = false;
        switcher->OnSwitched.Add(*this, [this, switcher](bool) { OnSwitched(*switcher); });
    }
}

void UISwitcherGroup::OnSwitched(UISwitcher& switcher) {
    if (!switcher.On()) return;
    const Handle<UISwitcher> previous = std::exchange(switcherOn_, switcher);
    // This raises the old member's event, which comes back here and ends at the first check.
    if (previous && previous.Get() != &switcher) previous->SetOn(false);
}

}  // namespace pelora
