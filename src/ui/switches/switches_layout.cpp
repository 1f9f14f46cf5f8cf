/*
 * Builds switches whose look follows one progress value. In `Switch` a tap changes the switcher's
 * state, and that change moves the knob.
 */
#include "ui/switches/switches_layout.h"

#include "ui/theme/buttons.h"

namespace pelora::theme {

Placed<ProgressIndicator> SlidingKnob(Node& parent, std::string name) {
    const auto button = ToggleButton(parent, std::move(name));
    // The button's layout serves as the on position, and negating x gives the off position. With
    // the knob at 40, progress 0.25 puts it at -20.
    const Vec2 knobOn = button.knob->AnchoredPosition();
    const Vec2 labelOn = button.label->GetNode().AnchoredPosition();

    auto& indicator = button.Add<ProgressIndicator>();
    indicator.duration = 0.18f;
    indicator.onProgressChanged.Add(indicator, [=, pieces = TogglePieces(button)](float progress) {
        // The label jumps at the halfway point while the knob slides; exactly 0.5 still reads
        // "Off".
        const bool on = progress > 0.5f;
        pieces.fill->fillAmount = progress;
        pieces.knob->SetAnchoredPosition({Lerp(-knobOn.x, knobOn.x, progress), knobOn.y});
        pieces.label->SetText(on ? "On" : "Off");
        pieces.label->GetNode().SetAnchoredPosition({on ? labelOn.x : -labelOn.x, labelOn.y});
    });
    return Place(indicator);
}

Placed<UISwitcherButton> Switch(Node& parent, std::string name, bool on) {
    ProgressIndicator& knob = SlidingKnob(parent, std::move(name));
    // The switcher reports only changes, so the starting position must be set here.
    knob.SetProgressInstantly(on ? 1 : 0);
    auto& switcher = knob.GetNode().Add<UISwitcherButton>(on);
    switcher.OnSwitched.Add(knob, [&knob](bool now) { knob.SetProgress(now ? 1 : 0); });
    return Place(switcher);
}

}  // namespace pelora::theme
