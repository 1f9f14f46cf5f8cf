#include "screens/settings/rating_popup.h"

#include "board/state/user_property.h"
#include "core/store/game_rating.h"

namespace pelora {

void UIRatingCustom::OnFirstFrame() {
    for (const Handle<UIRatingStar>& star : stars) star->OnClick.Add(this, &UIRatingCustom::OnStartSelect);
    ratingButton->onClick.Add(this, &UIRatingCustom::DoRate);
    OnStartSelect(initStar);
}

void UIRatingCustom::OnStartSelect(int star) {
    currentRating_ = star;
    for (const Handle<UIRatingStar>& each : stars) each->starNode->SetActive(star >= each->star);
}

void UIRatingCustom::DoRate() {
    if (currentRating_ >= openStoreStar) {
        GameRating::Show();
        onOpenStore();
    }
    UserProperty::SetHasRated(1);
    onRated(currentRating_);
}

void RatingPopup::OnFirstFrame() {
    Popup::OnFirstFrame();
    rating->onRated.Add(this, &RatingPopup::OnRated);
}

}  // namespace pelora
