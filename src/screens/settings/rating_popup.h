#pragma once

#include "screens/popup.h"
#include "ui/info/info_widgets.h"

namespace pelora {

/// Lets the player give stars, once, and takes a good rating on to the store's review.
class UIRatingCustom : public UIRating {
public:
    /// Here a rating of `openStoreStar` itself is good enough.
    void DoRate() override;

    Callback<> onOpenStore;
};

/// Asks for a rating, and goes when it has one.
class RatingPopup : public Popup {
public:
    static constexpr char kName[] = "RatingPopup";

    static RatingPopup& Show() { return BasePopup::Show<RatingPopup>(kName, PopupShowMethod::NO_QUEUE); }

    void OnFirstFrame() override;

    Handle<UIRatingCustom> rating;

private:
    void OnRated() { Hide(); }
};

}  // namespace pelora
