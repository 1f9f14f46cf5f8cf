/*
 * Connects small widgets to their buttons and shows the app's version. A click on a star travels
 * through the star's `OnClick` to `UIRating`, which remembers the rating until the rating button
 * submits it.
 */
#include "ui/info/info_widgets.h"

#include "platform/app_info.h"

namespace pelora {

void UIVersionText::OnCreate() {
    versionTxt->SetText("v" + Service<AppInfo>().version);
}

void UIOpenLinkButton::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(*this, [this] { link.Open(); });
}

void UIRatingStar::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(*this, [this] { OnClick(star); });
}

void UIRating::OnStartSelect(int star) {
    currentRating_ = star;
    // A rating of 3 lights stars 1 to 3 and turns off 4 and 5.
    for (const Handle<UIRatingStar>& each : stars) each->starNode->SetActive(star >= each->star);
}

void UIRating::DoRate() {
    // With the default threshold of 4 only five stars open the store, but `onRated` is raised for
    // every rating.
    if (currentRating_ > openStoreStar) ApplicationExt::OpenStoreReview();
    onRated(currentRating_);
}

void UIRating::OnFirstFrame() {
    for (const Handle<UIRatingStar>& star : stars) star->OnClick.Add(this, &UIRating::OnStartSelect);
    ratingButton->onClick.Add(this, &UIRating::DoRate);
    // Goes the same way as a tap, so submitting without touching a star reports `initStar`.
    OnStartSelect(initStar);
}

}  // namespace pelora
