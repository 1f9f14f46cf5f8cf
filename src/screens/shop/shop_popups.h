#pragma once

#include "screens/popup.h"

namespace pelora {

/// The shop, over whatever the player was doing when coins ran short.
class StorePopup : public Popup {
public:
    static constexpr char kName[] = "StorePopup";
    static StorePopup& Show() { return BasePopup::Show<StorePopup>(kName, PopupShowMethod::NO_QUEUE); }
};

/// The offer that can be had once a day.
class SpecialOfferPopup : public Popup {
public:
    static constexpr char kName[] = "SpecialOfferPopup";
    static SpecialOfferPopup& Show() { return BasePopup::Show<SpecialOfferPopup>(kName, PopupShowMethod::NO_QUEUE); }
};

/// The offer that can be had only once.
class StarterPackPopup : public Popup {
public:
    static constexpr char kName[] = "StarterPackPopup";
    static StarterPackPopup& Show() { return BasePopup::Show<StarterPackPopup>(kName, PopupShowMethod::NO_QUEUE); }
};

/// The offer of a game without ads. It closes as soon as the player has that.
class RemoveAdsPopup : public Popup {
public:
    static constexpr char kName[] = "RemoveAdsPopup";
    static RemoveAdsPopup& Show() { return BasePopup::Show<RemoveAdsPopup>(kName, PopupShowMethod::NO_QUEUE); }

    void OnEnable() override;
};

}  // namespace pelora
