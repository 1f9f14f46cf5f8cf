/*
 * Holds what all formats share: a list of displayers sorted by order, the search through it, and
 * the wiring that turns each displayer's events into calls of the virtual handlers. The default
 * handlers for a load and a show pass the news on to the format's observers.
 */
#include "ads/controllers/ads_controller.h"

#include "ads/ads.h"

namespace pelora {

AdsDisplayer* AdsController::AvailableDisplayer() const {
    // The list is sorted, so the first match is also the best one.
    const auto found = std::ranges::find_if(displayers_, &AdsDisplayer::Available);
    return found == displayers_.end() ? nullptr : *found;
}

AdsDisplayer* AdsController::FindAdDisplayer(AdsNetworkID network) const {
    const auto found = std::ranges::find(displayers_, network, &AdsDisplayer::NetworkID);
    return found == displayers_.end() ? nullptr : *found;
}

const AdsPlatformConfig& AdsController::AdsPlatform() {
    return Ads::Config().AdsPlatform();
}

void AdsController::AddDisplayer(AdsDisplayer& displayer) {
    // Calls go through a member pointer to a virtual method, so a subclass's override is reached.
    // The displayer is captured by reference and not owned; it must outlive its use here.
    const auto follow = [&](Event<>& event, void (AdsController::*handler)(AdsDisplayer&)) {
        event.Add(*this, [this, handler, &displayer] { (this->*handler)(displayer); });
    };
    follow(displayer.onAdsLoaded, &AdsController::OnAdsLoaded);
    follow(displayer.onAdsShow, &AdsController::OnAdsShow);
    follow(displayer.onAdsShowFailed, &AdsController::OnAdsShowFailed);
    follow(displayer.onAdsShowCompleted, &AdsController::OnAdsShowComplete);
    follow(displayer.onAdsClicked, &AdsController::OnAdsClicked);
    follow(displayer.onAdsCancel, &AdsController::OnAdsCancel);
    follow(displayer.onAdsHide, &AdsController::OnAdsHide);
    // Bound separately because this event also carries a code and a message.
    displayer.onAdsLoadFailed.Add(*this, std::bind_front(&AdsController::OnAdsLoadFailed, this, std::ref(displayer)));

    // Equal orders keep the sequence in which they were added: a new 2 put into 1, 2, 3 lands
    // behind the old 2. The order is read only here, so a later change would not move the
    // displayer.
    displayers_.insert(std::ranges::upper_bound(displayers_, displayer.Order(), {}, &AdsDisplayer::Order), &displayer);
}

// An override has to call this one, or the observers miss the load.
void AdsController::OnAdsLoaded(AdsDisplayer& displayer) {
    Ads::Notify(displayer.Type());
}

void AdsController::OnAdsShow(AdsDisplayer& displayer) {
    Ads::Notify(displayer.Type());
}

}  // namespace pelora
