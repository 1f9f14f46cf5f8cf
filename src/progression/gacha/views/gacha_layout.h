#pragma once

#include "progression/gacha/views/ui_gatcha_button.h"
#include "ui/theme/placed.h"

namespace pelora {

/// Open these with `BasePopup::Show`. Each says so when its game is not the one that is running.
inline constexpr char kPrizeWheelPopup[] = "PrizeWheelPopup";
inline constexpr char kLuckyBoxesPopup[] = "LuckyBoxesPopup";

void RegisterGachaTemplates();

namespace theme {

/// A round button, "gatchaBtn", 190 across, that opens the game which is running and shows the time that it has left.
Placed<UIGatchaButton> GatchaButton(Node& parent);

}  // namespace theme

}  // namespace pelora
