/*
 * Stores that the player has rated and closes RatingPopup through onRated, after opening the
 * store's review for high ratings.
 */
#include "screens/settings/rating_popup.h"

#include "board/state/user_property.h"
#include "core/store/game_rating.h"

namespace pelora {

void UIRatingCustom::DoRate() {
    if (CurrentRating() >= openStoreStar) {
        GameRating::Show();
        onOpenStore();
    }
    // Low ratings count as rated too.
    UserProperty::SetHasRated(1);
    onRated(CurrentRating());
}

void RatingPopup::OnFirstFrame() {
    Popup::OnFirstFrame();
    rating->onRated.Add(this, &RatingPopup::OnRated);
}

}  // namespace pelora
