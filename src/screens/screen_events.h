#pragma once

/// The game events by which the screens follow each other.
namespace pelora::ScreenEvents {

inline constexpr char kGoToMain[] = "GoToMain";
inline constexpr char kGoToIngame[] = "GoToIngame";
inline constexpr char kBackToMain[] = "BackToMain";

/// A booster is being explained; that is over; it is one that acts on the tray.
inline constexpr char kShowOnUseBoosterPopup[] = "ShowOnUseBoosterPopup";
inline constexpr char kHideOnUseBoosterPopup[] = "HideOnUseBoosterPopup";
inline constexpr char kShowPlayerTrayBG[] = "ShowPlayerTrayBG";

}  // namespace pelora::ScreenEvents
