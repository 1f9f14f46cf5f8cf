#pragma once

#include <vector>

#include "screens/popup.h"
#include "ui/info/info_widgets.h"

namespace pelora {

/// Lets the player give stars, once, and takes a good rating on to the store's review.
class UIRatingCustom : public Component {
public:
    void OnStartSelect(int star);
    void DoRate();

    void OnFirstFrame() override;

    int initStar = 4;
    /// The lowest rating that goes on to the store.
    int openStoreStar = 4;
    std::vector<Handle<UIRatingStar>> stars;
    Handle<Button> ratingButton;
    Event<int> onRated;
    Callback<> onOpenStore;

private:
    int currentRating_ = 0;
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
